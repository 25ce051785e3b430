#include "home/guide/FirstUseGuide.h"

#include "Common/shell/Tabs.h"
#include "home/guide/UQHomeGuideView.h"
#include "platform/controls/ImageView.h"
#include "platform/core/UserDefaults.h"
#include "platform/pages/Window.h"

namespace {

constexpr auto ShownKey = "k_5_1_isShow_Home_Guide";

struct Step {
    Frame hole;
    Picture hint;
    QPointF hintOrigin;
};

Step moduleStep(const Frame& module)
{
    const Frame hole = centered({75, 75}, module);
    const Picture hint("img_home_guide_2");
    const qreal left = hole.left() - hint.size().width();
    // Beside the first columns there is room only on the right.
    return {hole, hint, {left >= 0 ? left : hole.right(), hole.center().y()}};
}

Step tabStep(Tab tab, const Picture& hint)
{
    constexpr qreal TabWidth = Screen::Width / (int(Tab::News) + 1);
    constexpr qreal Side = Screen::TabBarHeight;
    const Frame hole = centered({Side, Side}, {int(tab) * TabWidth, Screen::Height - Side, TabWidth, Side});
    return {hole, hint, {hole.left() - hint.size().width(), hole.top() + 10 - hint.size().height()}};
}

void showSteps(QList<Step> steps)
{
    if (steps.isEmpty())
        return;
    const Step step = steps.takeFirst();
    auto* guide = new UQHomeGuideView;
    guide->setRoundFrame(step.hole);
    guide->add<ImageView>({step.hintOrigin, step.hint.size()}, step.hint);
    guide->showInView(Window::current().overlays(), {guide, [steps] { showSteps(steps); }});
}

} // namespace

bool FirstUseGuide::wasShown()
{
    return UserDefaults::flag(ShownKey);
}

void FirstUseGuide::show(const Frame& lastModule)
{
    UserDefaults::set(ShownKey, true);
    showSteps({
        {{4, 20, 44, 44}, "img_home_guide_1", {26, 67}},
        moduleStep(lastModule),
        tabStep(Tab::Messages, "img_home_guide_3"),
        tabStep(Tab::Welfare, "img_home_guide_4"),
    });
}
