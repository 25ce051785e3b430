#include "app/lifecycle/FullDiskNotice.h"

#include "Common/Notifications.h"
#include "platform/controls/Alert.h"

FullDiskNotice::FullDiskNotice()
{
    Notifications::LoginNotKept.observe({this, &FullDiskNotice::loginNotKept});
}

void FullDiskNotice::loginNotKept()
{
    if (std::exchange(hasTold, true))
        return;
    // The login page closes as the login succeeds, and the notice must not go with it.
    showAlert("手机存储空间已满", "本次登录无法保存，下次打开应用时需要重新登录。请清理存储空间后再试。",
              {AlertAction::cancel("知道了")})
        ->outlivePage();
}
