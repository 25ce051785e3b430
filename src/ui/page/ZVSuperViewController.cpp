#include "ui/page/ZVSuperViewController.h"

#include "platform/clients/Analytics.h"
#include "platform/pages/NavigationStack.h"
#include "ui/Theme.h"
#include "ui/overlays/Messages.h"
#include "ui/overlays/UQLoadFailseView.h"

namespace {

constexpr Frame RightButtonFrame{Screen::Width - 60, 26, 60, 34};
/// Room around a right button's title, which grows the button past its least width.
constexpr qreal RightTitlePadding = 24;
constexpr qreal RightPictureWidth = 52;
constexpr Frame TitleFrame{76, 32, Screen::Width - 2 * 76, 20};
constexpr qreal BackButtonWidth = 56;
constexpr Frame LogoFrame{10, 26, 122.5, 31.5};

} // namespace

void ZVSuperViewController::viewDidLoad()
{
    setBackgroundColor(Qt::white);
    layoutNav();
    setNavgationViewStyle(BarStyle::White);
}

void ZVSuperViewController::viewWillAppear()
{
    // A page inside another page leaves the status bar to the one around it.
    if (parentPage() == navigationController() || !navigationController())
        updateStatusBar();
    if (!analyticsName.isEmpty())
        Analytics::beginPage(analyticsName);
}

void ZVSuperViewController::viewWillDisappear()
{
    if (!analyticsName.isEmpty())
        Analytics::endPage(analyticsName);
}

void ZVSuperViewController::goBack()
{
    if (held)
        return;
    if (laidOver && laidOver->parentPage() == this)
        return laidOver->goBack();
    Page::goBack();
}

Page* ZVSuperViewController::layOver(Page* page)
{
    laidOver = embed(page, bounds());
    return page;
}

void ZVSuperViewController::updateStatusBar()
{
    Window::current().setStatusBarStyle(statusBarStyle);
}

void ZVSuperViewController::layoutNav()
{
    navgationView = add<View>({0, 0, Screen::Width, Screen::NavBarHeight});
    lineLabel = navgationView->add<Hairline>(
        {0, Screen::NavBarHeight - Hairline::Thickness, Screen::Width, Hairline::Thickness});
    titleLabel = navgationView->add<Label>(TitleFrame, labelTitle, Theme::PageTitle);
    leftButton = navgationView->add<Button>({});
    rightButton = navgationView->add<Button>({});
}

void ZVSuperViewController::setCurrentTitle(const QString& title)
{
    labelTitle = title;
    if (titleLabel)
        titleLabel->setText(title);
}

void ZVSuperViewController::setNavgationViewStyle(BarStyle style)
{
    switch (style) {
    case BarStyle::HomeLogo:
        hideLine();
        setHotNavIcon();
        break;
    case BarStyle::Back:
        showLine();
        setBackButtonState();
        break;
    case BarStyle::Custom:
        break;
    case BarStyle::White:
        setBackButtonState();
        titleLabel->setTextColor(Theme::Text);
        navgationView->setBackgroundColor(Qt::white);
        break;
    }
}

void ZVSuperViewController::setBackButtonState()
{
    const NavigationStack* stack = navigationController();
    if (stack && stack->count() > 1 && stack->pages().first() != this)
        makeBackButton();
}

void ZVSuperViewController::makeBackButton()
{
    leftButton->setFrame({0, Screen::StatusBarHeight, BackButtonWidth, Screen::BarHeight});
    leftButton->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    leftButton->setInsets({BackArrowInset, 0, 0, 0});
    leftButton->setBackgroundPicture({});
    leftButton->setPicture("back");
    leftButton->setAccessibleName("返回");
    leftButton->setOnTap({this, &ZVSuperViewController::backEvent});
}

Button* ZVSuperViewController::setRightBy(const QString& title, Action action)
{
    auto* button =
        new Button(RightButtonFrame, title, {.size = Theme::HeadingSize, .color = Theme::HintText});
    // A long title grows the button to the left.
    button->setWidth(std::max(RightButtonFrame.width(), button->sizeThatFits().width() + RightTitlePadding));
    button->setRight(Screen::Width);
    return replaceRightButton(button, std::move(action));
}

Button* ZVSuperViewController::setRightBy(const Picture& picture, const QString& accessibleName,
                                          Action action)
{
    const Frame frame{Screen::Width - RightPictureWidth, Screen::StatusBarHeight, RightPictureWidth,
                      Screen::BarHeight};
    return replaceRightButton(new Button(frame, picture, accessibleName), std::move(action));
}

Button* ZVSuperViewController::replaceRightButton(Button* button, Action action)
{
    rightButton->removeFromSuperview();
    rightButton = navgationView->addSubview(button);
    rightButton->setOnTap(std::move(action));
    return rightButton;
}

void ZVSuperViewController::setLeftWithXX()
{
    leftButton->setPicture("U+E628");
    leftButton->setAccessibleName("关闭");
}

void ZVSuperViewController::setHotNavIcon()
{
    leftButton->setFrame(LogoFrame);
    leftButton->setTitle({});
    leftButton->setPicture({});
    leftButton->setBackgroundPicture("home_logo");
}

void ZVSuperViewController::setHealthIcon()
{
    leftButton->setBackgroundPicture({});
    leftButton->setTextStyle({.size = Theme::TitleSize, .color = 0x1a82fb});
    leftButton->sizeToFit();
    leftButton->setEnabled(true);
}

void ZVSuperViewController::showLine()
{
    lineLabel->show();
    lineLabel->raise();
}

View* ZVSuperViewController::uqBgView()
{
    if (!background)
        background = add<View>(Screen::BelowNavBar);
    return background;
}

void ZVSuperViewController::showLoadingView(const QString& text)
{
    removeLoadingView();
    mbBGView = add<View>(bounds().adjusted(0, Screen::NavBarHeight, 0, 0));
    mbBGView->setAccessibleDescription(text);
    showLoadingGif(mbBGView);
}

void ZVSuperViewController::removeLoadingView()
{
    if (View* view = std::exchange(mbBGView, nullptr))
        view->removeFromSuperview();
}

void ZVSuperViewController::loadFilaseView(View* host, const QString& text)
{
    clearFilaseView();
    const Action retry{this, [this] { reLoadView(); }};
    const bool coversPage = !host || host == this;
    failseView = coversPage
                     ? add<UQLoadFailseView>(bounds().adjusted(0, Screen::NavBarHeight, 0, 0), retry, text)
                     : host->add<UQLoadFailseView>(host->bounds(), retry, text);
}

void ZVSuperViewController::loadFilaseView(const RequestError& error, View* host)
{
    loadFilaseView(host, UQLoadFailseView::textFor(error));
}

void ZVSuperViewController::clearFilaseView()
{
    if (View* view = std::exchange(failseView, nullptr))
        view->removeFromSuperview();
}

void ZVSuperViewController::showNetworkErrorMsg(const RequestError& error)
{
    if (error.code == RequestError::BadReply)
        toast(error.message());
}
