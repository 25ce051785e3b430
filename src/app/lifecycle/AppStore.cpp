#include "app/lifecycle/AppStore.h"

#include "Common/http/Address.h"
#include "Common/json/Readers.h"
#include "api/DeviceCalls.h"
#include "api/ProfileCalls.h"
#include "home/ads/HomePopUpAd.h"
#include "platform/controls/Alert.h"
#include "platform/core/UserDefaults.h"
#include "platform/device/Outside.h"
#include "routes/MineRoutes.h"

namespace {

constexpr auto OfferedVersionKey = "uqCheckVersion";

std::array<int, 3> numbersOf(const QString& version)
{
    const QStringList parts = version.split('.');
    return {intOf(parts.value(0)), intOf(parts.value(1)), intOf(parts.value(2))};
}

void offer(const ZVAppVersionModel& release)
{
    if (!AppStore::judgeIsNewVersion(release.app_version, appVersion())
        || UserDefaults::text(OfferedVersionKey) == release.app_version)
        return;
    UserDefaults::set(OfferedVersionKey, release.app_version);

    QList<AlertAction> buttons{{"更新", {appLifetime(), AppStore::jumpAppstore}}};
    if (release.must_update == ZVAppVersionModel::Optional)
        buttons << AlertAction::cancel();
    else if (release.must_update != ZVAppVersionModel::Required)
        return;
    if (!release.plist_file_dir.isEmpty())
        showAlert("发现新版本", QString(release.update_content).remove("\\r"), buttons)->outlivePage();
}

void askForRating(bool isTime)
{
    if (!isTime || shared<HomePopUps>().showPopalert)
        return;
    shared<HomePopUps>().showPJAlert = true;
    showAlert("评价Quorin健康", "感谢您陪伴Quorin健康成长的每一天，给我们留言评分吧，我们会努力做得更好~",
              {{"去评价", {appLifetime(), AppStore::jumpAppstore}},
               {"我要吐槽", {appLifetime(), [] { routes::push(routes::Feedback{}); }}},
               AlertAction::cancel("残忍滴拒绝")})
        ->outlivePage();
}

} // namespace

void AppStore::jumpAppstore()
{
    Device::openOutside(QUrl(Address::partner("app_store")));
}

void AppStore::checkVersion()
{
    HTTPRequest::getAppVersionSuccess(
        {appLifetime(), [](const ZVAppVersionModel& release) { offer(release); }}, {});
}

bool AppStore::judgeIsNewVersion(const QString& version, const QString& than)
{
    return numbersOf(version) > numbersOf(than);
}

void AppStore::requestPJ()
{
    UQHTTPRequest::comment_popup({appLifetime(), askForRating}, {});
}
