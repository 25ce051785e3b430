#include "ui/lists/LKPullRefreshView.h"

#include "platform/controls/Label.h"
#include "platform/controls/Spinner.h"
#include "platform/core/UserDefaults.h"
#include "ui/lists/PullArrow.h"

namespace {
constexpr auto LastRefreshKey = "LKPullRefreshView_LastRefresh";
}

LKPullRefreshView::LKPullRefreshView(const Frame& frame, ScrollView* scrollView)
    : RefreshHeader(frame, scrollView, {.height = 60, .threshold = 65, .linger = 0s})
{
    const auto addLine = [&](qreal above, qreal size, bool bold) {
        auto* label =
            add<Label>({0, BackdropHeight - above, frame.width(), 20}, QString(),
                       TextStyle{.size = size, .color = 0x576c89, .bold = bold, .align = Qt::AlignCenter});
        label->setShadowColor(0xe6e6e6);
        return label;
    };
    lastUpdatedLabel = addLine(30, 12, false);
    statusLabel = addLine(48, 13, true);
    arrow = add<PullArrow>({25, BackdropHeight - 65, 30, 55}, Picture("blueArrow"));
    spinner = add<Spinner>({25, BackdropHeight - 38, 20, 20});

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
