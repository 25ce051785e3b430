#include "account/register/RegisterSuccessViewController.h"

#include "Common/Notifications.h"
#include "account/login/LoginSteps.h"
#include "platform/controls/ImageView.h"
#include "ui/Theme.h"
#include "ui/overlays/Messages.h"

namespace {

constexpr qreal ButtonInset = 20;
constexpr qreal ButtonHeight = 40;

} // namespace

void RegisterSuccessViewController::viewDidLoad()
{
    AccountPage::viewDidLoad();
    analyticsName = "注册成功";
    setCurrentTitle("注册成功");
    hideLine();
    setBackgroundColor(Theme::Background);
}

void RegisterSuccessViewController::viewDidAppear()
{
    if (std::exchange(hasCongratulated, true))
        return;
    layoutView();
    toast("恭喜您，注册成功！");
}

void RegisterSuccessViewController::layoutView()
{
    add<ImageView>({38, 121, 40, 40}, "paysuccesspromt.png");
    auto* headline = add<Label>({90, 116, 230, 56}, "恭喜您，注册成功！并获取500积分",
                                TextStyle{.size = 24, .color = 0x3a9fdf, .bold = true, .lines = 0});
    headline->fitHeight();
    auto* offer =
        add<Label>({0, headline->bottom() + 50, Screen::Width, 18}, "使用Quorin健康会员卡，体验\"超快感\"！",
                   TextStyle{.size = Theme::LeadSize, .color = 0x959595, .align = Qt::AlignHCenter});
    auto* button =
        add<Button>({ButtonInset, offer->bottom() + 14, Screen::Width - 2 * ButtonInset, ButtonHeight},
                    "立即体验", TextStyle{.size = Theme::TitleSize, .color = Theme::Blue});
    button->setBackgroundPicture("getVetifyCode");
    button->setOnTap({this, &RegisterSuccessViewController::btnClick});
}

void RegisterSuccessViewController::btnClick()
{
    Notifications::LoginSuccess.post();
    LoginSteps::tellOpener(opener.loginSuccessBlock);
    leaveAccountPages(navigationController());
}
