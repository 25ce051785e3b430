#include "account/linked/UQMyAccountVC.h"

#include "Common/session/WeChatAuthorization.h"
#include "Common/session/ZVUser_Info.h"
#include "account/linked/UQMyAccountCell.h"
#include "platform/controls/Alert.h"
#include "platform/scroll/ListView.h"
#include "ui/overlays/Messages.h"

void UQMyAccountVC::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    setCurrentTitle("我的账户");
    arrayData = {{UQAccoutModel::Type::Phone, "手机号", "mobile", ZVUser_Info::getUserInfo().my_cellnumber},
                 {UQAccoutModel::Type::WeChat, "微信号", "wechat_account"}};

    auto* list = add<ListView>(Screen::BelowNavBar);
    list->rowHeight = UQMyAccountCell::Height;
    list->showsSeparators = false;
    list->setHeaderView(new View({0, 0, Screen::Width, 24}))
        ->add<Hairline>({0, 23, Screen::Width, 1}, Theme::Background);
    list->bind<UQMyAccountCell>(arrayData, &UQMyAccountCell::updateBy, {this, &UQMyAccountVC::select});
}

void UQMyAccountVC::select(const UQAccoutModel& account)
{
    if (account.accountType != UQAccoutModel::Type::WeChat)
        return;
    if (SocialClient::isInstalled(SocialClient::Service::WeChat))
        WeChatAuthorization::request();
    else
        toastInCenter("您未安装微信客户端");
}

void UQMyAccountVC::confirmLogout()
{
    showAlert({}, "确认要解除绑定吗", {{"确认"}, AlertAction::cancel()});
}
