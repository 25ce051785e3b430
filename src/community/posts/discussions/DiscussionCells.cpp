#include "community/posts/discussions/DiscussionCells.h"

#include "Common/text/Measuring.h"
#include "community/posts/discussions/DiscussionViews.h"
#include "platform/controls/Hairline.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "ui/Theme.h"

namespace {

constexpr qreal W = Screen::Width;
constexpr qreal Margin = 10;
constexpr qreal TextWidth = W - 2 * Margin;
constexpr qreal TextSize = Theme::BodySize;
constexpr qreal HeadHeight = 30;
constexpr qreal TitleHeight = 16;
constexpr qreal Gap = 8;
constexpr qreal StripGap = 10;
constexpr QColor LineColor{Theme::Line};

constexpr TextStyle TitleStyle{.size = Theme::HeadingSize, .color = Theme::Blue};
constexpr TextStyle TextStyleOfBody{
    .size = TextSize, .color = Theme::HintText, .align = Qt::AlignTop, .lines = 0};

/// The comment cell's text begins this far down, and its line this far below the text.
constexpr qreal CommentTop = 50;
constexpr qreal CommentBelow = 15;

} // namespace

qreal discussionTextHeight(const QString& text)
{
    return PublicConfig::autoLabelHeight(text, {TextWidth, 100000}, TextSize);
}

qreal UQHotTopicCell::cellHeight(const UQTopicModel& topic)
{
    const qreal h = discussionTextHeight(topic.content);
    qreal height = h >= CutHeight && !topic.isShowAll ? 133 : h + 82;
    if (!topic.img_url.isEmpty())
        height += UQTopicPhotoView::thumbnailHeight();
    return height + 30.5;
}

UQHotTopicCell::UQHotTopicCell(const Frame& frame)
    : View(frame),
      headView(add<UQHotTopicHeadView>({Margin, Margin, W - W * 20 / 320, HeadHeight})),
      titleLabel(add<Label>({Margin, headView->bottom() + Gap, headView->frame().width(), TitleHeight},
                            QString(), TitleStyle)),
      contentLabel(
          add<Label>({Margin, titleLabel->bottom() + Gap, TextWidth, CutHeight}, QString(), TextStyleOfBody)),
      photoView(add<UQTopicPhotoView>(
          {Margin, contentLabel->bottom() + StripGap, TextWidth, UQTopicPhotoView::thumbnailHeight()})),
      dateView(add<UQHotTopicDateView>(
          {Margin, photoView->bottom() + StripGap, TextWidth, UQHotTopicDateView::Height})),
      line(add<Hairline>({0, dateView->bottom(), W, Hairline::Thickness}, LineColor))
{
    setBackgroundColor(Qt::white);
}

void UQHotTopicCell::setTopic(const UQTopicModel& topic)
{
    const qreal h = discussionTextHeight(topic.content);
    contentLabel->setHeight(h >= CutHeight && !topic.isShowAll ? CutHeight : h);
    photoView->setTop(contentLabel->bottom() + StripGap);
    photoView->reloadView(topic.img_url);
    const bool hasPictures = !topic.img_url.isEmpty();
    photoView->setHeight(hasPictures ? UQTopicPhotoView::thumbnailHeight() : 0);
    dateView->setTop(hasPictures ? photoView->bottom() + StripGap : photoView->top());
    line->setTop(dateView->bottom());

    headView->titleLabel->setText(topic.issuer);
    headView->numberLabel->setText(topic.gmt_createtime);
    titleLabel->setText(topic.title);
    contentLabel->setText(topic.content);
    dateView->eyeLabel->setText(topic.getclick_countString());
    dateView->commentLabel->setText(topic.getcomment_countString());
}

UQTopicPhotoCell::UQTopicPhotoCell(const Frame& frame)
    : View(frame),
      headView(add<UQHotTopicHeadView>({Margin, 20, TextWidth, 40})),
      contentLabel(add<Label>({Margin, 70, TextWidth, 60}, QString(),
                              TextStyle{.size = TextSize, .align = Qt::AlignTop, .lines = 0})),
      dateView(add<UQHotTopicDateView>({Margin, 140, TextWidth, UQHotTopicDateView::Height}))
{
    setBackgroundColor(Qt::white);
}

qreal UQCommentCell::commentCellHeight(const UQCommentModel& comment)
{
    return CommentTop + discussionTextHeight(comment.comment) + CommentBelow;
}

UQCommentCell::UQCommentCell(const Frame& frame)
    : View(frame),
      headView(add<UQHotTopicHeadView>({Margin, Margin, TextWidth, HeadHeight})),
      contentLabel(add<Label>({Margin, CommentTop, TextWidth, 30}, QString(), TextStyleOfBody)),
      lineLabel(add<Hairline>({0, contentLabel->bottom() + 2, W, Hairline::Thickness}, LineColor))
{
    setBackgroundColor(Qt::white);
}

void UQCommentCell::setVote(const UQCommentModel& comment)
{
    contentLabel->setHeight(discussionTextHeight(comment.comment));
    lineLabel->setTop(contentLabel->bottom() + CommentBelow - Hairline::Thickness);
    headView->imageView->setImageWithURL(comment.img_url_user, Picture("icon_head-portrait"));
    // The name that the commenter chose: another user's phone number is never shown.
    headView->titleLabel->setText(comment.issuer);
    headView->numberLabel->setText(comment.gmt_createtime);
    contentLabel->setText(comment.comment);
}
