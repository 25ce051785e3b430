#include "booking/reviews/UQReviewDoctorListCell.h"

#include "booking/BookingLook.h"
#include "ui/Theme.h"

namespace {

constexpr int StarCount = 5;
constexpr qreal StripHeight = 40;
constexpr qreal Margin = 10;
constexpr qreal ContentWidth = Screen::Width - 2 * Margin;
constexpr qreal StarPitch = 17;
constexpr QSizeF StarSize{16, 12};
constexpr qreal FooterTextTop = 10;
constexpr qreal FooterTextHeight = 20;
const TextStyle contentStyle{
    .size = Theme::CaptionSize, .color = BookingLook::Value, .lines = 0, .lineSpacing = 3};

qreal contentHeight(const UQReviewDoctorModel& review)
{
    return std::ceil(textSize(review.reviewContent, contentStyle, ContentWidth).height());
}

} // namespace

UQReviewDoctorListCell::UQReviewDoctorListCell(const Frame& frame) : View(frame)
{
    setBackgroundColor(Qt::white);
    for (int i = 0; i < StarCount; ++i)
        stars += add<ImageView>({{Margin + StarPitch * i, 14}, StarSize});
    reviewContentLabel = add<Label>({Margin, StripHeight, ContentWidth, 0}, QString(), contentStyle);

    const TextStyle quiet{.size = Theme::CaptionSize, .color = 0xa6a6a6};
    footer = add<View>({0, 0, Screen::Width, StripHeight});
    nameLabel = footer->add<Label>({Margin, FooterTextTop, 100, FooterTextHeight}, QString(), quiet);
    dateLabel = footer->add<Label>({170, FooterTextTop, 80, FooterTextHeight}, QString(), quiet);
    visitLabel = footer->add<Label>({250, FooterTextTop, 110, FooterTextHeight}, QString(), quiet);
    BookingLook::addLine(footer, StripHeight - 1);
}

qreal UQReviewDoctorListCell::heightFor(const UQReviewDoctorModel& review)
{
    return contentHeight(review) + 2 * StripHeight;
}

void UQReviewDoctorListCell::updateViewByData(const UQReviewDoctorModel& review)
{
    const int level = review.reviewLevel.toInt();
    showStars(level >= 1 && level <= StarCount ? level : 0);
    reviewContentLabel->setText(review.reviewContent);
    reviewContentLabel->setHeight(contentHeight(review));
    footer->setTop(reviewContentLabel->bottom());
    nameLabel->setText(review.reviewName);
    dateLabel->setText(review.reviewDate);
    const QString& days = review.reviewIsVisitDate;
    visitLabel->setText(days == "0" ? "就诊当天" : QString("就诊后%1天").arg(days));
}

void UQReviewDoctorListCell::showStars(int level)
{
    for (int i = 0; i < StarCount; ++i)
        stars[i]->setPicture(i < level ? "reviewStar" : "reviewStarDis");
    setAccessibleName(level > 0 ? QString("%1星").arg(level) : QString());
}
