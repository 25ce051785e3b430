#include "guide/filter/OfficeStaffPullFilterView.h"

namespace {
constexpr qreal PanelShare = 0.77;
constexpr qreal Dimming = 0.5;
} // namespace

OfficeStaffPullFilterView::OfficeStaffPullFilterView(const Frame& frame)
    : View(frame), backgoundView(add<View>(bounds())), mainView(add<View>({0, 0, frame.width(), 0}))
{
    backgoundView->setAccessibleName("收起筛选");
    backgoundView->setOnTap({this, [this] { closeView(); }});
    mainView->setBackgroundColor(Qt::white);
    hide();
}

Frame OfficeStaffPullFilterView::panelFrame() const
{
    return {0, 0, frame().width(), frame().height() * PanelShare};
}

void OfficeStaffPullFilterView::setupUIController(View* panel)
{
    if (tempView)
        tempView->hide();
    tempView = mainView->addSubview(panel);
    tempView->show();
}

void OfficeStaffPullFilterView::startAnimation()
{
    show();
    setInteractive(true);
    if (openness < 1)
        moveTo(1, 500ms);
}

void OfficeStaffPullFilterView::hiddenAnimation()
{
    // A second tap on its way out would be a second choice.
    setInteractive(false);
    moveTo(0, 250ms, {this, [this] { hide(); }});
}

void OfficeStaffPullFilterView::moveTo(qreal target, Duration duration, Action done)
{
    const auto step = [this, from = openness, target](qreal progress) {
        openness = std::lerp(from, target, progress);
        backgoundView->setBackgroundColor(QColor::fromRgbF(0, 0, 0, Dimming * openness));
        mainView->setHeight(panelFrame().height() * openness);
    };
    motion.start(duration, {this, step}, std::move(done));
}
