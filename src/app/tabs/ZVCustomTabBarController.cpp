#include "app/tabs/ZVCustomTabBarController.h"

#include "app/tabs/ZVSuperNavigationController.h"
#include "platform/core/UserDefaults.h"
#include "platform/pages/Window.h"

namespace {

constexpr Frame BarFrame{0, Screen::Height - Screen::TabBarHeight, Screen::Width, Screen::TabBarHeight};
constexpr Duration BarSlideDuration = 200ms;

} // namespace

void ZVCustomTabBarController::setTabs(const QList<TabPage>& tabs)
{
    QList<TabBar::Item> items;
    for (const TabPage& tab : tabs) {
        auto* stack = new ZVSuperNavigationController(tab.root);
        stack->joinContainer(this);
        stack->hide();
        stacks << addSubview(stack);
        items << tab.item;
    }
    bar = add<TabBar>(BarFrame, items);
    bar->onTap = {this, &ZVCustomTabBarController::selectedTab};
    showSelectedStack();
}

void ZVCustomTabBarController::selectedTab(int index)
{
    stacks[selected]->popToRoot();
    if (index != selected)
        requestTab(index);
}

void ZVCustomTabBarController::selectedTabWithIndex(int index)
{
    if (index < 0 || index >= stacks.size())
        return;
    if (index != selected) {
        Page* former = stacks[std::exchange(selected, index)];
        if (isShown())
            Window::current().endEditing();
        former->beginAppearance(false);
        former->endAppearance();
        former->hide();
    }
    showSelectedStack();
    didSelectTab(index);
}

void ZVCustomTabBarController::showSelectedStack()
{
    Page* stack = stacks[selected];
    bar->changeSelectButtonWithSelectIndex(selected);
    stack->show();
    stack->loadViewIfNeeded();
    // A page may have moved on to another tab as it was built.
    if (stack == stacks[selected])
        matchAppearance(stack);
}

void ZVCustomTabBarController::hideCustomTabBar(bool hide)
{
    bar->animateFrame(hide ? BarFrame.translated(0, Screen::TabBarHeight + 12) : BarFrame, BarSlideDuration);
}

void ZVCustomTabBarController::pushMessageFinished(const UnreadCheckReply& reply)
{
    constexpr qsizetype LengthWithoutFraction = 19;
    if (reply.isCounted)
        UserDefaults::set("currentTime", reply.now_time.left(LengthWithoutFraction));
}

void ZVCustomTabBarController::goBack()
{
    stacks[selected]->goBack();
}

Page* ZVCustomTabBarController::visiblePage()
{
    return stacks.isEmpty() ? this : stacks[selected]->visiblePage();
}

QList<Page*> ZVCustomTabBarController::childPages() const
{
    return {stacks.begin(), stacks.end()};
}

QList<Page*> ZVCustomTabBarController::shownChildPages() const
{
    return stacks.isEmpty() ? QList<Page*>() : QList<Page*>{stacks[selected]};
}
