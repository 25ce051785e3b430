#include "mall/order/OrderConfirmRows.h"

#include "Common/text/Measuring.h"
#include "platform/controls/Button.h"
#include "platform/controls/Hairline.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "platform/view/Screen.h"
#include "ui/Theme.h"

namespace {

constexpr qreal RowHeight = 50;
constexpr qreal TextLeft = 45;
constexpr qreal MarkSize = 20;
constexpr qreal ArrowSize = 14;
constexpr qreal SwitchSize = 22;
constexpr qreal SwitchGap = 8;
/// The points left take what "剩余123456积分" needs; the deduction's title has the rest of the row.
constexpr qreal PointsValueWidth = 120;
constexpr qreal PointsValueLeft =
    Screen::Width - Screen::SideMargin - SwitchSize - SwitchGap - PointsValueWidth;
constexpr qreal AddressFontSize = 9;
constexpr qreal AddressTextWidth = Screen::Width - 81;
constexpr int AddressLines = 3;
/// What an address row needs beside its address lines.
constexpr qreal AddressRoom = 41;
const TextStyle RowTitle{.size = Theme::BodySize};
const TextStyle RowValue{.size = Theme::BodySize, .color = Theme::SecondaryText, .align = Qt::AlignRight};

void addMarks(View* row)
{
    row->add<ImageView>({Screen::SideMargin, (RowHeight - MarkSize) / 2, MarkSize, MarkSize},
                        Picture("order_address"));
    row->add<ImageView>({Screen::Width - 28, (RowHeight - ArrowSize) / 2, ArrowSize, ArrowSize},
                        Picture("order_arrow"));
}

} // namespace

UQOrderComfirmAddressCell::UQOrderComfirmAddressCell(const Frame& frame)
    : View(frame),
      titleLabel(add<Label>({TextLeft, 10, Screen::Width - 81, 20}, QString(), RowTitle)),
      contentLabel(add<Label>({TextLeft, 30, AddressTextWidth, 0}, QString(),
                              TextStyle{.size = AddressFontSize,
                                        .color = Theme::SecondaryText,
                                        .align = Qt::AlignTop,
                                        .lines = AddressLines}))
{
    setBackgroundColor(Qt::white);
    addMarks(this);
}

qreal UQOrderComfirmAddressCell::heightFor(const UQAddressModel& address)
{
    const qreal line = PublicConfig::autoLabelHeight("你", {AddressTextWidth, 1000}, AddressFontSize);
    const qreal text =
        PublicConfig::autoLabelHeight(address.getAddressString(), {AddressTextWidth, 1000}, AddressFontSize);
    return std::min(text, AddressLines * line) + AddressRoom;
}

void UQOrderComfirmAddressCell::show(const UQAddressModel& address)
{
    titleLabel->setText(address.name + " " + address.phone);
    contentLabel->setText(address.getAddressString());
    contentLabel->setHeight(heightFor(address) - AddressRoom);
}

UQOrderComfirmNonAddressCell::UQOrderComfirmNonAddressCell(const Frame& frame) : View(frame)
{
    setBackgroundColor(Qt::white);
    addMarks(this);
    add<Label>({TextLeft, 0, 250, RowHeight}, "请选择收货地址",
               TextStyle{.size = Theme::BodySize, .color = Theme::HintText});
}

UQOrderComfirmContentCell::UQOrderComfirmContentCell(const Frame& frame)
    : View(frame),
      titleLabel(add<Label>({Screen::SideMargin, 0, Screen::Width / 2 - Screen::SideMargin, RowHeight},
                            QString(), RowTitle)),
      valueLabel(add<Label>({Screen::Width / 2, 0, Screen::Width / 2 - Screen::SideMargin, RowHeight},
                            QString(), RowValue)),
      lineView(add<Hairline>(
          {Screen::SideMargin, RowHeight - Hairline::Thickness, Screen::Width, Hairline::Thickness}))
{
    setBackgroundColor(Qt::white);
}

UQOrderComfirmPointsCell::UQOrderComfirmPointsCell(const Frame& frame)
    : View(frame),
      titleLabel(add<Label>({Screen::SideMargin, 0, PointsValueLeft - Screen::SideMargin, RowHeight},
                            QString(), RowTitle)),
      contenLabel(add<Label>({PointsValueLeft, 0, PointsValueWidth, RowHeight}, QString(), RowValue)),
      icon(add<ImageView>({Screen::Width - Screen::SideMargin - SwitchSize, (RowHeight - SwitchSize) / 2,
                           SwitchSize, SwitchSize}))
{
    setBackgroundColor(Qt::white);
}

UQGetMorePoints::UQGetMorePoints(const Frame& frame) : View(frame)
{
    add<Label>({Screen::SideMargin, 0, 200, RowHeight}, "积分不够？做任务赚积分",
               TextStyle{.size = Theme::FootnoteSize, .color = Theme::SecondaryText});
    auto* earn = add<Button>({Screen::Width - Screen::SideMargin - 80, 10, 80, 30}, "去赚积分",
                             TextStyle{.size = Theme::FootnoteSize, .color = Theme::Orange});
    earn->outlined(Theme::Orange, 15);
    earn->setOnTap({this, [this] { getMorePoints(); }});
}
