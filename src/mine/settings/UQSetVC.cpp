#include "mine/settings/UQSetVC.h"

#include "Common/Notifications.h"
#include "Common/session/ZVMyFilingModel.h"
#include "Common/session/ZVUser_Info.h"
#include "Common/shell/Application.h"
#include "Common/shell/MyCenter.h"
#include "Common/shell/Network.h"
#include "api/AccountCalls.h"
#include "platform/controls/Alert.h"
#include "platform/controls/ImageView.h"
#include "platform/pictures/ImageLoader.h"
#include "platform/scroll/ListView.h"
#include "routes/AccountRoutes.h"
#include "routes/MineRoutes.h"
#include "services/HealthTasks.h"
#include "ui/Theme.h"
#include "ui/overlays/Messages.h"

namespace {

constexpr qreal W = Screen::Width;
constexpr qreal RowHeight = 44;
constexpr qreal IconSize = 22;
constexpr qreal TitleLeft = 52;
constexpr qreal TitleRight = 38;
constexpr qreal ArrowRight = 16;
constexpr QSizeF ArrowSize{6, 10};
constexpr qreal HeaderHeight = 8;
constexpr qreal FooterHeight = 94;
constexpr qreal LogoutTop = 25;
constexpr qreal LogoutHeight = 44;

class SettingCell : public View {
public:
    explicit SettingCell(const Frame& frame)
        : View(frame),
          icon(add<ImageView>({Screen::SideMargin, (RowHeight - IconSize) / 2, IconSize, IconSize})),
          title(add<Label>({TitleLeft, 0, W - TitleLeft - TitleRight, RowHeight}, "",
                           TextStyle{.size = Theme::BodySize}))
    {
        setBackgroundColor(Qt::white);
        add<ImageView>(
            {{W - ArrowRight - ArrowSize.width(), (RowHeight - ArrowSize.height()) / 2}, ArrowSize},
            "rightarrow");
    }

    void showEntry(const MyInfoEntity& entry)
    {
        icon->setPicture(entry.Icon);
        title->setText(entry.TitleName);
    }

private:
    ImageView* icon;
    Label* title;
};

void clearTmpPics()
{
    shared<ImageLoader>().clear({appLifetime(), [] { toast("清除成功"); }});
}

/// The server has ended the session, so it ends here too, whatever has become of the page.
void endSession(const Action& closePage)
{
    ZVUser_Info::getUserInfo().logOut();
    ZVMyFilingModel::clear();
    shell::myCenter().checkLogin();
    shell::myCenter().setLogin_type(LoginType::LoggedOut);
    shell::network().showzyPrompt();
    closePage();
    Notifications::LoginStatusChange.post();
    Notifications::LoginOut.post();
    PublicConfig::requestHealthTaskList();
    shell::network().startNetWorkRequest();
}

} // namespace

void UQSetVC::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    setCurrentTitle("设置");
    makeEntries();

    auto* list = add<ListView>(Screen::BelowNavBar);
    list->setBackgroundColor(Theme::PaleBackground);
    list->separatorInset = {};
    list->setHeaderView(new View({0, 0, W, HeaderHeight}))
        ->add<Hairline>({0, HeaderHeight - Hairline::Thickness, W, Hairline::Thickness});
    list->bind<SettingCell>(arrayData, &SettingCell::showEntry,
                            {this, [](const MyInfoEntity& entry) { entry.myBlock(); }});
    layoutLogoutButton(*list);
}

void UQSetVC::viewWillAppear()
{
    ZVSuperViewController::viewWillAppear();
    logoutButton->setVisible(ZVUser_Info::hasLogin());
}

void UQSetVC::makeEntries()
{
    const auto entry = [this](const QString& title, const QString& icon, auto action) {
        return MyInfoEntity{.TitleName = title, .Icon = icon, .myBlock = {this, action}};
    };
    arrayData = {
        entry("修改密码", "modifyPass",
              [this] { routes::push(routes::ResetPassword{}, navigationController()); }),
        entry("推送设置", "pushseticon", [] { routes::push(routes::PushSettings{}); }),
        entry("鼓励我们", "guliwomen", [] { shell::application().jumpAppstore(); }),
        entry("清理缓存", "clearcache", &UQSetVC::confirmClearData),
        entry("关于我们", "guanyuwomen", [] { routes::push(routes::AboutUs{}); }),
    };
}

void UQSetVC::layoutLogoutButton(ListView& list)
{
    logoutButton = list.setFooterView(new View({0, 0, W, FooterHeight}))
                       ->add<Button>({0, LogoutTop, W, LogoutHeight}, "退出登录", Theme::ActionTitle)
                       ->filled(0xf78923);
    logoutButton->setOnTap({this, &UQSetVC::confirmLogout});
}

void UQSetVC::confirmClearData()
{
    showActionSheet("您确定要清除已缓存数据吗?",
                    {AlertAction::destructive("清除", {this, clearTmpPics}), AlertAction::cancel()});
}

void UQSetVC::confirmLogout()
{
    showAlert({}, "确认退出", {AlertAction::cancel(), {"退出", {this, &UQSetVC::logout}}});
}

void UQSetVC::logout()
{
    const Action closePage{this, [this] {
                               logoutButton->hide();
                               close();
                           }};
    HTTPRequest::logOutWith({appLifetime(), [closePage] { endSession(closePage); }},
                            {appLifetime(), [](const RequestError& error) { toast(error.message()); }});
}
