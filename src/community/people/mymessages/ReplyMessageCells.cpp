#include "community/people/mymessages/ReplyMessageCells.h"

#include "platform/controls/Button.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "ui/Theme.h"

namespace {

constexpr qreal W = Screen::Width;
constexpr qreal CardTop = 8;
constexpr qreal CommentTop = 48;
constexpr qreal QuoteHeight = 15;
constexpr qreal BottomHeight = 40;
constexpr qreal Gap = 5;
constexpr QColor QuoteBorder{Theme::Border};

constexpr TextStyle ReceivedComment{.size = Theme::BodySize, .color = Theme::Text, .lines = 0};
constexpr TextStyle SentComment{.size = Theme::LeadSize, .color = Theme::Text, .lines = 0};
constexpr TextStyle Quote{.size = Theme::CaptionSize, .color = Theme::HintText};
constexpr TextStyle Time{.size = Theme::TinySize, .color = Theme::HintText};

qreal commentHeight(const QString& comment, const TextStyle& style, qreal width)
{
    return textSize(comment, style, width).height();
}

View* addQuoteBox(View* parent)
{
    auto* box = parent->add<View>({10, 0, W - 20, QuoteHeight + 20});
    box->setBorder(QuoteBorder, 0.5);
    box->setCornerRadius(5);
    return box;
}

} // namespace

qreal UQReceivePostsMsgCell::heightForCell(const UQReceivePostsMsgModel& message)
{
    return commentHeight(message.comment, ReceivedComment, W - 24) + 148;
}

UQReceivePostsMsgCell::UQReceivePostsMsgCell(const Frame& frame)
    : View(frame),
      backView(add<View>({0, CardTop, W, 0})),
      nickImv(add<ImageView>({12, 15, 18, 18})),
      nickLabel(add<Label>({40, 18, W - 60, 12}, QString(),
                           TextStyle{.size = Theme::CaptionSize, .color = Theme::Text})),
      redIv(add<ImageView>({W - 30, 16, 9, 9}, Picture("icon_prompt"))),
      commentLabel(add<Label>({10, CommentTop, W - 20, 0}, QString(), ReceivedComment)),
      replyBackView(addQuoteBox(this)),
      upIv(add<ImageView>({(W - 20) * 60 / 300, 0, 14, 10}, Picture("icon_triangle"))),
      replyCommentLabel(add<Label>({20, 0, W - 40, QuoteHeight}, QString(), Quote)),
      bottom(add<View>({0, 0, W, BottomHeight})),
      timeLabel(bottom->add<Label>({12, 12, 100, 12}, QString(), Time)),
      replyIv(bottom->add<ImageView>({W - 59, 10, 16, 16}, Picture("icon_replcomments"))),
      replayLabel(bottom->add<Label>({W - 36, 12, 26, 12}, "回复",
                                     TextStyle{.size = Theme::TinySize, .color = Theme::Blue})),
      replyButton(bottom->add<Button>({W - 67, 4, 60, 30}, Picture(), "回复"))
{
    setBackgroundColor(Theme::GroupedBackground);
    backView->setBackgroundColor(Qt::white);
    nickImv->setCornerRadius(9);
    replyBackView->setBackgroundColor(Qt::white);
    replyButton->setOnTap({this, [this] { replyBtnClick(UQReceivePostsMsgModel(record)); }});
}

void UQReceivePostsMsgCell::updateByData(const UQReceivePostsMsgModel& message)
{
    record = message;
    nickImv->setImageWithURL(message.user_img_url, Picture("icon_head-portrait"));
    nickLabel->setText(message.nick_name);
    redIv->setVisible(message.has_red);
    commentLabel->setText(message.comment);
    commentLabel->setHeight(commentHeight(message.comment, ReceivedComment, W - 20));
    replyBackView->setTop(commentLabel->bottom() + 22);
    upIv->setTop(replyBackView->top() - 10 + 0.5);
    replyCommentLabel->setTop(commentLabel->bottom() + 32);
    replyCommentLabel->setText("回复我的:" + message.re_comment);
    replyCommentLabel->emphasize(0, 5, {.color = Theme::Blue});
    bottom->setTop(replyBackView->bottom());
    backView->setHeight(bottom->bottom() - Gap - CardTop);
    timeLabel->setText(message.gmt_createtime);
    for (View* view : std::initializer_list<View*>{replyIv, replayLabel, replyButton})
        view->setVisible(message.ismytype);
}

qreal UQAskPostsMsgCell::heightForCell(const UQReceivePostsMsgModel& message)
{
    return commentHeight(message.comment, SentComment, W - 24) + 138;
}

UQAskPostsMsgCell::UQAskPostsMsgCell(const Frame& frame)
    : View(frame),
      backView(add<View>({0, CardTop, W, 0})),
      nickLabel(add<Label>({12, 18, W - 24, 14}, QString(),
                           TextStyle{.size = Theme::BodySize, .color = Theme::Blue})),
      commentLabel(add<Label>({10, CommentTop, W - 20, 0}, QString(), SentComment)),
      replyBackView(addQuoteBox(this)),
      replyCommentLabel(add<Label>({20, 0, W - 40, QuoteHeight}, QString(), Quote)),
      bottom(add<View>({0, 0, W, BottomHeight})),
      timeLabel(bottom->add<Label>({12, 12, 100, 12}, QString(), Time))
{
    setBackgroundColor(Theme::GroupedBackground);
    backView->setBackgroundColor(Qt::white);
    replyBackView->setBackgroundColor(Qt::white);
}

void UQAskPostsMsgCell::setModel(const UQReceivePostsMsgModel& message)
{
    nickLabel->setText("我回复了:" + message.nick_name);
    commentLabel->setText(message.comment);
    commentLabel->setHeight(commentHeight(message.comment, SentComment, W - 20));
    replyBackView->setTop(commentLabel->bottom() + 12);
    replyCommentLabel->setTop(commentLabel->bottom() + 22);
    replyCommentLabel->setText(message.re_comment);
    bottom->setTop(replyBackView->bottom());
    backView->setHeight(bottom->bottom() - Gap - CardTop);
    timeLabel->setText(message.gmt_createtime);
}
