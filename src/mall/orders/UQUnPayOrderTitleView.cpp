#include "mall/orders/UQUnPayOrderTitleView.h"

#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "platform/view/Screen.h"
#include "ui/Theme.h"

namespace {

constexpr QColor StripColor{0xff, 0xf2, 0xbb};
constexpr QColor WarningText{0xe0, 0x7b, 0x00};
constexpr qreal ClockSize = 18;
constexpr qreal Gap = 8;

} // namespace

UQUnPayOrderTitleView::UQUnPayOrderTitleView(const Frame& frame)
    : View(frame),
      contentLabel(add<Label>({}, "逾期未支付订单将自动取消",
                              TextStyle{.size = Theme::FootnoteSize, .color = WarningText})),
      clock(add<ImageView>({}, Picture("unpaid_clock")))
{
    setBackgroundColor(StripColor);
    layoutSubviews();
}

void UQUnPayOrderTitleView::layoutSubviews()
{
    const Frame area = bounds();
    clock->setFrame({Screen::SideMargin, (area.height() - ClockSize) / 2, ClockSize, ClockSize});
    const qreal left = Screen::SideMargin + ClockSize + Gap;
    contentLabel->setFrame({left, 0, area.width() - left - Screen::SideMargin, area.height()});
}
