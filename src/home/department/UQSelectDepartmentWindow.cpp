#include "home/department/UQSelectDepartmentWindow.h"

#include "Common/Notifications.h"
#include "Common/shell/Application.h"
#include "Common/shell/Home.h"
#include "api/DepartmentCalls.h"
#include "platform/clients/Analytics.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/core/UserDefaults.h"
#include "platform/pages/Window.h"
#include "platform/scroll/ScrollView.h"
#include "ui/Theme.h"

namespace {

constexpr Duration StepAsideDelay = 500ms;
constexpr qreal ListTop = 172;
constexpr qreal ButtonMargin = 37.5;
constexpr QSizeF ButtonSize{Screen::Width - 2 * ButtonMargin, 45};
constexpr qreal ButtonPitch = 75;
constexpr qreal NameSize = Theme::LargeSize;
constexpr qreal MarkerWidth = 70;
constexpr Frame SkipButtonFrame{Screen::Width - 88, 10, 88, 61};
constexpr Frame HeadingFrame{0, 83, Screen::Width, 28};
constexpr Frame SubheadingFrame{0, 121, Screen::Width, 21};
constexpr Frame OtherButtonFrame{(Screen::Width - 140) / 2, Screen::Height - 83 - 34, 140, 44};

QString skipTitle(int secondsLeft)
{
    return QString("跳过 %1").arg(secondsLeft);
}

/// Puts "（默认）" after the name, which gives way when both do not fit.
void markAsDefault(Button* button)
{
    const qreal room = ButtonSize.width() - MarkerWidth;
    qreal nameEnd = (ButtonSize.width() + textWidth(button->title(), NameSize)) / 2;
    if (nameEnd > room) {
        button->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        button->setInsets({2, 0, MarkerWidth, 0});
        nameEnd = room;
    }
    button->add<Label>({nameEnd, 0, MarkerWidth, ButtonSize.height()}, "（默认）",
                       TextStyle{.size = NameSize, .color = Theme::HintText, .align = Qt::AlignHCenter});
}

} // namespace

bool UQSelectDepartmentWindow::needShowWindow()
{
    return !UserDefaults::flag(DidDisplayKey);
}

bool UQSelectDepartmentWindow::isDue()
{
    return needShowWindow() || !followedDepartment();
}

bool UQSelectDepartmentWindow::isShowing()
{
    return std::ranges::any_of(Window::current().overlays()->children(), [](const QObject* overlay) {
        const auto* window = dynamic_cast<const UQSelectDepartmentWindow*>(overlay);
        return window && !window->isClosed;
    });
}

UQSelectDepartmentWindow* UQSelectDepartmentWindow::present()
{
    auto* window = Window::current().overlays()->addSubview(new UQSelectDepartmentWindow);
    window->requestList();
    return window;
}

UQSelectDepartmentWindow::UQSelectDepartmentWindow() : View(Screen::Bounds)
{
    UserDefaults::set(DidDisplayKey, true);
    setBackgroundColor(Qt::white);
    jumpBtn = add<Button>(SkipButtonFrame, skipTitle(timeCount),
                          TextStyle{.size = Theme::LeadSize, .color = Theme::SecondaryText});
    jumpBtn->setOnTap({this, &UQSelectDepartmentWindow::jumpClick});
}

void UQSelectDepartmentWindow::requestList()
{
    time.repeat(1s, {this, &UQSelectDepartmentWindow::timeFireMethod});
    UQDepartMentRequest::getCommenddeptListSuccess({this, &UQSelectDepartmentWindow::listArrived},
                                                   {this, [this] { listArrived({}); }});
}

void UQSelectDepartmentWindow::listArrived(const QList<UQDeptModel>& departments)
{
    if (departments.isEmpty())
        return finish();
    if (const auto usual = std::ranges::find(departments, true, &UQDeptModel::isdefault);
        usual != departments.end())
        followDepartment(*usual);
    Notifications::DepartChange.post();
    layoutUI(departments);
}

void UQSelectDepartmentWindow::layoutUI(const QList<UQDeptModel>& departments)
{
    add<Label>(HeadingFrame, "请选择您想关注的科室",
               TextStyle{.size = Theme::DisplaySize, .bold = true, .align = Qt::AlignHCenter});
    add<Label>(SubheadingFrame, "获取精准就医信息",
               TextStyle{.size = Theme::LeadSize, .color = Theme::SecondaryText, .align = Qt::AlignHCenter});

    auto* list = add<ScrollView>({0, ListTop, Screen::Width, OtherButtonFrame.top() - ListTop});
    qreal top = 0;
    for (const UQDeptModel& department : departments) {
        addDepartmentButton(list, department, top);
        top += ButtonPitch;
    }
    list->setContentHeight(top);

    add<Button>(OtherButtonFrame, "选择其它科室 >", TextStyle{.size = NameSize, .color = Theme::Blue})
        ->setOnTap({this, &UQSelectDepartmentWindow::otherClick});
}

void UQSelectDepartmentWindow::addDepartmentButton(View* parent, const UQDeptModel& department, qreal top)
{
    auto* button = parent
                       ->add<Button>({{ButtonMargin, top}, ButtonSize}, department.dept_name,
                                     TextStyle{.size = NameSize})
                       ->outlined(Theme::Blue, 5, 0.5);
    button->setOnTap({this, [this, department] { choose(department); }});
    if (department.isdefault) {
        button->setBackgroundColor(Theme::PaleBlue);
        markAsDefault(button);
    }
}

void UQSelectDepartmentWindow::timeFireMethod()
{
    if (--timeCount >= 0)
        return jumpBtn->setTitle(skipTitle(timeCount));
    // Behind the full list the window goes silently; that list takes the closing steps when it is left.
    if (isHidden() || steppingAside.isActive())
        close();
    else
        finish();
}

void UQSelectDepartmentWindow::choose(const UQDeptModel& department)
{
    UQDepartMentRequest::submitUqdeptId(department.dept_id, {}, {});
    followDepartment(department);
    didselectBlock();
    finish();
}

void UQSelectDepartmentWindow::otherClick()
{
    if (steppingAside.isActive())
        return;
    Analytics::event("Chooseotherdepartment", "进入页选择其他科室点击量");
    didselectOtherBlock();
    steppingAside.start(StepAsideDelay, {this, [this] { hide(); }});
}

void UQSelectDepartmentWindow::jumpClick()
{
    Analytics::event("Entrypage_Skip_click", "进入页跳过点击量");
    finish();
}

bool UQSelectDepartmentWindow::handleEscape()
{
    jumpClick();
    return true;
}

void UQSelectDepartmentWindow::showAgain()
{
    steppingAside.stop();
    setVisible(!isClosed);
}

void UQSelectDepartmentWindow::close()
{
    if (std::exchange(isClosed, true))
        return;
    time.stop();
    removeFromSuperview();
    didClose();
}

void UQSelectDepartmentWindow::finish()
{
    close();
    shell::application().layoutNotificationAndLocation();
    shell::home().showCachePop();
}
