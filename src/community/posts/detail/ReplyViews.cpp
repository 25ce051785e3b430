#include "community/posts/detail/ReplyViews.h"

#include "platform/clients/Analytics.h"
#include "platform/controls/Button.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "services/LoginGate.h"
#include "ui/Theme.h"

namespace {

constexpr qreal W = Screen::Width;
constexpr qreal Margin = 10;
constexpr qreal AvatarSize = 40;
constexpr qreal AvatarTop = 10;
constexpr qreal TextLeft = 60;
constexpr qreal CommentWidth = W - 80;
constexpr qreal CommentTop = 58;
/// Above and below the text, around the author's line.
constexpr qreal BlockExtra = 63 + 15;
constexpr qreal NameTop = 10;
constexpr qreal NameHeight = 20;
constexpr qreal TimeTop = 31;
constexpr qreal TimeHeight = 16;
constexpr qreal LikeWidth = 70;
constexpr qreal LikeHeight = 30;
constexpr qreal TitleLeft = 10;

constexpr qreal AnswerLeft = 70;
constexpr qreal AnswerWidth = W - 110;
constexpr qreal ViewAllHeight = 44;
constexpr qreal FirstAnswerTop = 15;
constexpr qreal LaterAnswerTop = 10;
constexpr QColor AnswerBackground{0xf5, 0xf6, 0xf8};

constexpr TextStyle CommentStyle{
    .size = Theme::LeadSize, .color = Theme::Text, .align = Qt::AlignTop, .lines = 0};
constexpr TextStyle AnswerStyle{
    .size = Theme::FootnoteSize, .color = Theme::Text, .align = Qt::AlignTop, .lines = 0, .lineSpacing = 5};

/// The answerer's and the answered names in blue, the word between them in grey, each where it first
/// occurs.
void colourAnswer(Label* label, const UQTopicAnswerModel& answer)
{
    const QString& text = answer.answer;
    const auto colour = [&](const QString& part, const QColor& color) {
        if (part.isEmpty())
            return;
        if (const qsizetype at = text.indexOf(part); at >= 0)
            label->emphasize(at, part.size(), {.color = color});
    };
    colour(answer.nickName, Theme::Blue);
    colour(answer.reNickName, Theme::Blue);
    colour("回复", Theme::HintText);
}

} // namespace

qreal UQHomePageRemarkHeaderView::blockHeight(const UQTopicReplyModel& reply)
{
    return textSize(reply.comment, CommentStyle, CommentWidth).height() + BlockExtra;
}

UQHomePageRemarkHeaderView::UQHomePageRemarkHeaderView(const Frame& frame) : View(frame)
{
    setBackgroundColor(Qt::white);
    commentTitleLabel = add<Label>({TitleLeft, 0, W - 2 * TitleLeft, FirstTitleHeight}, QString(),
                                   TextStyle{.size = Theme::BodySize, .color = Theme::HintText});
    block = add<View>(bounds());
    icon = block->add<ImageView>({Margin, AvatarTop, AvatarSize, AvatarSize})->round();
    icon->setAccessibleName("回复者头像");
    icon->setOnTap({this, [this] { delegate.didTapIcon(reply.userId); }});
    nameLabel = block->add<Label>({TextLeft, NameTop, W - TextLeft - LikeWidth, NameHeight}, QString(),
                                  TextStyle{.size = Theme::BodySize, .color = Theme::Blue});
    timeLabel = block->add<Label>({TextLeft, TimeTop, W - TextLeft - LikeWidth, TimeHeight}, QString(),
                                  TextStyle{.size = Theme::MinorSize, .color = Theme::HintText});
    upButton = block->add<Button>({W - LikeWidth, NameTop, LikeWidth - Margin, LikeHeight},
                                  Picture("icon_praise"), "点赞");
    upButton->setAlignment(Qt::AlignLeft);
    upButton->setOnTap({this, [this] {
                            Analytics::event("healthcircle_comment_like_clickrate", "健康圈评论点赞数");
                            PublicConfig::authenticateRun({this, [this] { delegate.up(reply); }});
                        }});
    helpfulCount = block->add<Label>({W - LikeWidth + 24, NameTop, LikeWidth - 24, LikeHeight}, QString(),
                                     TextStyle{.size = Theme::CaptionSize, .color = Theme::HintText});
    content = block->add<Label>({TextLeft, CommentTop, CommentWidth, 0}, QString(), CommentStyle);
}

void UQHomePageRemarkHeaderView::initHeader(const UQTopicReplyModel& shown, int inSection,
                                            const QString& title, qreal titleHeight, const QString& time)
{
    reply = shown;
    section = inSection;
    const qreal height = blockHeight(reply);
    commentTitleLabel->setText(title);
    commentTitleLabel->setHeight(titleHeight);
    commentTitleLabel->setVisible(titleHeight > 0);
    block->setFrame({0, titleHeight, W, height});
    icon->setImageWithURL(reply.imageUrlStr, Picture("icon_head-portrait"));
    nameLabel->setText(reply.nickName);
    timeLabel->setText(time);
    helpfulCount->setText(QString::number(reply.yesCount));
    upButton->setPicture(Picture(reply.isHelpful ? "icon_praise_b" : "icon_praise"));
    content->setText(reply.comment);
    content->setHeight(height - BlockExtra);
}

void UQHomePageRemarkHeaderView::tapped(QPointF)
{
    delegate.tapToReply(reply, section);
}

qreal UQHomePageRemarkCell::heightFor(const UQTopicAnswerModel& answer, int index, int count)
{
    if (answer.userId.isEmpty() && !answer.answerId)
        return ViewAllHeight;
    const qreal text = textSize(answer.answer, AnswerStyle, AnswerWidth).height();
    if (count == 1)
        return text + 30;
    if (index == 0)
        return text + 15;
    if (index == count - 1)
        return text + 25;
    return text + 10;
}

UQHomePageRemarkCell::UQHomePageRemarkCell(const Frame& frame) : View(frame)
{
    setBackgroundColor(Qt::white);
    ground = add<View>({TextLeft, 0, W - TextLeft - Margin, frame.height()});
    ground->setBackgroundColor(AnswerBackground);
    replyContent = add<Label>({AnswerLeft, FirstAnswerTop, AnswerWidth, 0}, QString(), AnswerStyle);
}

void UQHomePageRemarkCell::initCell(const UQTopicAnswerModel& answer, int index)
{
    replyContent->setText(answer.answer);
    replyContent->setTop(index == 0 ? FirstAnswerTop : LaterAnswerTop);
    if (answer.isViewAllRow()) {
        replyContent->emphasize(0, answer.answer.size(), {.color = Theme::Blue});
        replyContent->setHeight(std::max<qreal>(0, height() - replyContent->top()));
        return;
    }
    colourAnswer(replyContent, answer);
    replyContent->setHeight(std::max<qreal>(0, height() - replyContent->top()));
}

void UQHomePageRemarkCell::layoutSubviews()
{
    ground->setHeight(height());
    replyContent->setHeight(std::max<qreal>(0, height() - replyContent->top()));
}
