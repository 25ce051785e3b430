#include "plans/comments/UQRPCommentCell.h"

#include "Common/text/Measuring.h"
#include "ui/Theme.h"

namespace {

constexpr qreal TextLeft = 60;
constexpr qreal TextRight = 10;
constexpr qreal TextWidth = Screen::Width - TextLeft - TextRight;
constexpr qreal TextTop = 40;
constexpr qreal FixedHeight = 71;
constexpr qreal StationHeight = 22;
constexpr qreal ContentSize = 15;

} // namespace

UQRPCommentCell::UQRPCommentCell(const Frame& frame)
    : View(frame),
      avatarImageView(add<ImageView>({10, 15, 40, 40})),
      userNameLabel(add<Label>({TextLeft, 15, 180, 20}, "", TextStyle{.size = Theme::BodySize})),
      createDateLabel(add<Label>(
          {Screen::Width - 140, 15, 130, 20}, "",
          TextStyle{.size = Theme::CaptionSize, .color = Theme::HintText, .align = Qt::AlignRight})),
      conentLabel(
          add<Label>({TextLeft, TextTop, TextWidth, 0}, "", TextStyle{.size = ContentSize, .lines = 0})),
      locationIcon(add<ImageView>({TextLeft, 0, 13, 13}, Picture("rp_station"))),
      locationLabel(add<Label>({TextLeft + 16, 0, TextWidth - 16, 16}, "",
                               TextStyle{.size = Theme::CaptionSize, .color = Theme::HintText}))
{
    setBackgroundColor(Qt::white);
    avatarImageView->round();
}

qreal UQRPCommentCell::rowHeight(const UQRPCommentModel& comment)
{
    return PublicConfig::getLabelHeight(comment.content, ContentSize, TextWidth) + FixedHeight
           + (comment.stationname.isEmpty() ? 0 : StationHeight);
}

void UQRPCommentCell::fillCellWithValue(const UQRPCommentModel& comment)
{
    avatarImageView->setImageWithURL(comment.headImgurl, Picture("icon_head-portrait"));
    userNameLabel->setText(comment.nickname);
    createDateLabel->setText(comment.time);
    conentLabel->setText(comment.content);
    conentLabel->setHeight(PublicConfig::getLabelHeight(comment.content, ContentSize, TextWidth));
    const bool hasStation = !comment.stationname.isEmpty();
    locationIcon->setVisible(hasStation);
    locationLabel->setVisible(hasStation);
    locationLabel->setText(comment.stationname);
    const qreal stationTop = conentLabel->bottom() + 10;
    locationIcon->setTop(stationTop + 1.5);
    locationLabel->setTop(stationTop);
}
