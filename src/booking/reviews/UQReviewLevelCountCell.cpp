#include "booking/reviews/UQReviewLevelCountCell.h"

#include "Common/json/Readers.h"
#include "booking/BookingLook.h"
#include "platform/controls/ImageView.h"
#include "ui/Theme.h"

namespace {
constexpr QColor Rule{0xd9, 0xd9, 0xd9};
constexpr int BarWidth = 120;
constexpr qreal Margin = 15;
constexpr qreal TextLeft = 75;
constexpr qreal SecondLineTop = 44;
constexpr qreal LineHeight = 20;
constexpr qreal SummaryHeight = 84;
} // namespace

UQReviewLevelCountCell::UQReviewLevelCountCell(const Frame& frame) : View(frame)
{
    setBackgroundColor(Qt::white);
    const TextStyle small{.size = Theme::CaptionSize, .color = BookingLook::Value};
    add<ImageView>({Margin, Margin, 50, 50}, Picture("smile"));
    countLabel =
        add<Label>({TextLeft, 20, 110, LineHeight}, QString(), TextStyle{.size = Theme::HeadingSize});
    add<Label>({TextLeft, SecondLineTop, 100, LineHeight}, "就医经验", small);

    const qreal middle = Screen::Width / 2;
    add<Hairline>({middle, 13, 0.5, 60}, Rule);
    auto* track = add<View>({middle + 20, 22, BarWidth, 15});
    track->setBackgroundColor(Rule);
    track->setCornerRadius(2);
    levelBar = track->add<View>(track->bounds());
    levelBar->setBackgroundColor(Theme::Blue);
    levelBar->setCornerRadius(2);
    levelLabel = add<Label>({track->left(), SecondLineTop, 160, LineHeight}, QString(), small);

    add<View>({0, SummaryHeight, Screen::Width, Height - SummaryHeight})
        ->setBackgroundColor(Theme::PaleBackground);
    for (const qreal y : {SummaryHeight - Hairline::Thickness, Height - 1})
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
