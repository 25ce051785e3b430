#include "ui/lists/LKPullRefreshView.h"

#include "platform/controls/Label.h"
#include "platform/controls/Spinner.h"
#include "platform/core/UserDefaults.h"
#include "ui/lists/PullArrow.h"

namespace {

constexpr auto LastRefreshKey = "LKPullRefreshView_LastRefresh";
constexpr qreal HeaderHeight = 60;
constexpr qreal Threshold = 65;
/// The two lines, the arrow and the spinner stand this far above the backdrop's foot.
constexpr qreal LineHeight = 20;
constexpr qreal LastUpdatedRise = 30;
constexpr qreal StatusRise = 48;
constexpr qreal MarkLeft = 25;
constexpr QSizeF ArrowSize{30, 55};
constexpr qreal ArrowRise = 65;
constexpr qreal SpinnerSize = 20;
constexpr qreal SpinnerRise = 38;

} // namespace

LKPullRefreshView::LKPullRefreshView(const Frame& frame, ScrollView* scrollView)
    : RefreshHeader(frame, scrollView, {.height = HeaderHeight, .threshold = Threshold, .linger = 0s})
{
    const auto addLine = [&](qreal above, qreal size, bool bold) {
        auto* label =
            add<Label>({0, BackdropHeight - above, frame.width(), LineHeight}, QString(),
                       TextStyle{.size = size, .color = 0x576c89, .bold = bold, .align = Qt::AlignCenter});
        label->setShadowColor(0xe6e6e6);
        return label;
    };
    lastUpdatedLabel = addLine(LastUpdatedRise, 12, false);
    statusLabel = addLine(StatusRise, 13, true);
    arrow = add<PullArrow>({{MarkLeft, BackdropHeight - ArrowRise}, ArrowSize}, Picture("blueArrow"));
    spinner = add<Spinner>({MarkLeft, BackdropHeight - SpinnerRise, SpinnerSize, SpinnerSize});

    lastUpdatedLabel->setText(UserDefaults::text(LastRefreshKey));
    if (lastUpdatedLabel->text().isEmpty())
        LKPullRefreshView::setCurrentDate();
    LKPullRefreshView::showState(State::Pull);
}

void LKPullRefreshView::setCurrentDate()
{
    lastUpdatedLabel->setText("最后更新时间: " + Clock::now().toString("yyyy年MM月dd日 HH:mm"));
    UserDefaults::set(LastRefreshKey, lastUpdatedLabel->text());
}

void LKPullRefreshView::showState(State state)
{
    const bool loading = state == State::Loading;
    statusLabel->setText(loading                   ? "刷新中 ..."
                         : state == State::Release ? "松开即可更新 ..."
                                                   : "下拉刷新 ...");
    arrow->setHidden(loading);
    arrow->setTurned(state == State::Release);
    spinner->setVisible(loading);
}
