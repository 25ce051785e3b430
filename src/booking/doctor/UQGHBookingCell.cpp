#include "booking/doctor/UQGHBookingCell.h"

#include "booking/BookingLook.h"
#include "booking/doctor/UQGHBookingItemView.h"
#include "ui/Theme.h"

namespace {

constexpr int Columns = 4;
constexpr qreal GridTop = 58;
constexpr QSizeF SlotSize{94, 50};

Picture statusPictureOf(const UQGHBookingModel& day)
{
    switch (day.HaoType) {
    case DayState::Open:
        return "zhuangtai_1";
    case DayState::Full:
        return "zhuangtai_3";
    case DayState::Suspended:
        return "zhuangtai_2";
    default:
        return {};
    }
}

} // namespace

UQGHBookingCell::UQGHBookingCell(const Frame& frame) : View(frame)
{
    setBackgroundColor(Qt::white);
    const TextStyle detail{.size = Theme::MinorSize, .color = 0x6d6d6d};
    timeLabel = add<Label>({10, 12, 280, 18}, QString(), TextStyle{.size = Theme::BodySize});
    postLabel = add<Label>({10, 32, 48, 18}, QString(), detail);
    priceLabel = add<Label>({60, 32, 60, 18}, QString(), detail);
    imageStatus = add<ImageView>({Screen::Width - 50, 20, 38, 18});
    detailListView = add<View>({0, GridTop, Screen::Width, 0});
    sj = add<ImageView>({18, 53, 10, 6}, Picture("yygh_jiantou"));
    sj->setBackgroundColor(Qt::white);
    lineLabel = BookingLook::addLine(this, CollapsedHeight - 1);
}

qreal UQGHBookingCell::gridHeight(const UQGHBookingModel& day)
{
    const qsizetype rows = (day.arrayList.size() + Columns - 1) / Columns;
    return rows * SlotSize.height();
}

qreal UQGHBookingCell::heightFor(const UQGHBookingModel& day)
{
    return day.isExpansion ? GridTop + gridHeight(day) : CollapsedHeight;
}

void UQGHBookingCell::updateByData(const UQGHBookingModel& day)
{
    timeLabel->setText(day.DateTime);
    timeLabel->setTextColor(day.HaoType == DayState::Open ? Theme::Blue : QColor(Qt::black));
    postLabel->setText(day.DoctorPost);
    priceLabel->setText(day.Price);
    priceLabel->setLeft(day.DoctorPost.isEmpty() ? postLabel->left() : 60);
    imageStatus->setPicture(statusPictureOf(day));

    detailListView->removeAllSubviews();
    detailListView->setVisible(day.isExpansion);
    sj->setVisible(day.isExpansion);
    lineLabel->setVisible(!day.isExpansion);
    if (day.isExpansion)
        showSlots(day);
}

void UQGHBookingCell::showSlots(const UQGHBookingModel& day)
{
    for (int i = 0; i < day.arrayList.size(); ++i) {
        const auto [row, column] = std::div(i, Columns);
        const QPointF origin(column * SlotSize.width(), row * SlotSize.height());
        auto* item = detailListView->add<UQGHBookingItemView>({origin, SlotSize});
        item->updateBy(day.arrayList[i]);
        item->setOnTap({this, [this, day, i] { viewItemClick(day, day.arrayList[i]); }});
    }
    detailListView->setHeight(gridHeight(day));
    BookingLook::addLine(detailListView, 0);
    BookingLook::addLine(detailListView, gridHeight(day) - 1);
}
