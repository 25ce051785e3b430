#include "booking/reviews/UQReviewLevelCountCell.h"

#include "Common/json/Readers.h"
#include "booking/BookingLook.h"
#include "platform/controls/ImageView.h"
#include "ui/Theme.h"

namespace {
constexpr QColor Rule{0xd9, 0xd9, 0xd9};
constexpr int BarWidth = 120;
} // namespace

UQReviewLevelCountCell::UQReviewLevelCountCell(const Frame& frame) : View(frame)
{
    setBackgroundColor(Qt::white);
    const TextStyle small{.size = Theme::CaptionSize, .color = BookingLook::Value};
    add<ImageView>({15, 15, 50, 50}, Picture("smile"));
    countLabel = add<Label>({75, 20, 110, 20}, QString(), TextStyle{.size = Theme::HeadingSize});
    add<Label>({75, 44, 100, 20}, "就医经验", small);

    const qreal middle = Screen::Width / 2;
    add<Hairline>({middle, 13, 0.5, 60}, Rule);
    auto* track = add<View>({middle + 20, 22, BarWidth, 15});
    track->setBackgroundColor(Rule);
    track->setCornerRadius(2);
    levelBar = track->add<View>(track->bounds());
    levelBar->setBackgroundColor(Theme::Blue);
    levelBar->setCornerRadius(2);
    levelLabel = add<Label>({track->left(), 44, 160, 20}, QString(), small);

    add<View>({0, 84, Screen::Width, Height - 84})->setBackgroundColor(Theme::PaleBackground);
    for (const qreal y : {83.5, Height - 1})
        BookingLook::addLine(this, y, Rule);
}

void UQReviewLevelCountCell::updateViewByData(const UQReviewLevelCountModel& summary)
{
    const QString count = summary.reviewCount.isEmpty() ? "0" : summary.reviewCount;
    const bool isRated = count != "0";
    countLabel->setPieces({{count}, {"条", {.size = Theme::CaptionSize, .color = 0xa6a6a6}}});
    levelLabel->setText("医生态度:" + (isRated ? summary.reviewLevel + "%满意" : "暂无评分"));
    levelBar->setWidth(isRated ? std::clamp(intOf(summary.reviewLevel), 0, 100) * BarWidth / 100 : 0);
}
