#include "qa/replies/UQQAReplyMeCell.h"

#include "platform/controls/Button.h"
#include "ui/Theme.h"

namespace {

constexpr qreal CardTop = 8;
constexpr Frame AvatarFrame{12, 15, 18, 18};
constexpr qreal NameLeft = 40;
constexpr qreal NameTop = 17;
constexpr qreal NameHeight = 14;
constexpr qreal DotSize = 9;
constexpr qreal Side = 10;
constexpr qreal CommentTop = 48;
constexpr qreal QuoteGap = 22;
constexpr qreal QuotePadding = 10;
constexpr qreal QuoteLineHeight = 22;
constexpr QSizeF PointerSize{14, 10};
constexpr qreal FooterHeight = 40;
constexpr Frame TimeFrame{12, 12, 160, 12};
constexpr qreal ReplyButtonRight = 64;
constexpr QSizeF ReplyButtonSize{60, 30};
/// The quote's box, under the reply.
constexpr qreal QuoteTop = QuoteGap - 10;
constexpr qreal QuoteHeight = QuoteLineHeight + 2 * QuotePadding;

const TextStyle commentStyle{.size = Theme::BodySize, .color = Theme::Text, .lines = 0};

qreal commentHeight(const UQQAReplyModel& reply)
{
    return std::ceil(textSize(reply.comment, commentStyle, Screen::Width - 2 * Side).height());
}

} // namespace

UQQAReplyMeCell::UQQAReplyMeCell(const Frame& frame) : View(frame)
{
    setBackgroundColor(Theme::GroupedBackground);
    backView = add<View>({0, CardTop, Screen::Width, 0});
    backView->setBackgroundColor(Qt::white);
    nickImv = backView->add<ImageView>(AvatarFrame)->round();
    nickLabel = backView->add<Label>({NameLeft, NameTop, Screen::Width - 60, NameHeight}, QString(),
                                     TextStyle{.size = Theme::CaptionSize, .color = Theme::Text});
    redIv = backView->add<ImageView>({Screen::Width - 30, 16, DotSize, DotSize}, Picture("icon_prompt"));
    redIv->setAccessibleName("未读");
    commentLabel =
        backView->add<Label>({Side, CommentTop, Screen::Width - 2 * Side, 0}, QString(), commentStyle);

    replyBackView = backView->add<View>({Side, 0, Screen::Width - 2 * Side, 0});
    replyBackView->setBorder(Theme::Border, 0.5);
    replyBackView->setCornerRadius(5);
    upIv = backView->add<ImageView>(
        {(Screen::Width - 2 * Side) * 60 / 300, 0, PointerSize.width(), PointerSize.height()},
        Picture("icon_triangle"));
    replyCommentLabel = replyBackView->add<Label>(
        {QuotePadding, QuotePadding, Screen::Width - 2 * Side - 2 * QuotePadding, QuoteLineHeight}, QString(),
        TextStyle{.size = Theme::CaptionSize, .color = Theme::HintText});

    bottom = backView->add<View>({0, 0, Screen::Width, FooterHeight});
    timeLabel = bottom->add<Label>(TimeFrame, QString(),
                                   TextStyle{.size = Theme::TinySize, .color = Theme::HintText});
    auto* reply = bottom->add<Button>({{Screen::Width - ReplyButtonRight - 8, 5}, ReplyButtonSize}, "回复",
                                      TextStyle{.size = Theme::TinySize, .color = Theme::Blue});
    reply->setPicture(Picture("icon_replcomments"));
    reply->setPicturePlace(Button::PicturePlace::Left, 6);
    reply->setOnTap({this, [this] { replyBtnClick(replyId); }});
}

qreal UQQAReplyMeCell::heightForUQQAReplyMeCell(const UQQAReplyModel& reply)
{
    return CardTop + CommentTop + commentHeight(reply) + QuoteTop + QuoteHeight + FooterHeight;
}

void UQQAReplyMeCell::updateByData(const UQQAReplyModel& reply)
{
    replyId = reply.Id;
    nickImv->setImageWithURL(reply.user_img_url, "icon_head-portrait");
    nickLabel->setText(reply.nick_name);
    redIv->setVisible(reply.has_red_sign);
    commentLabel->setText(reply.comment);
    commentLabel->setHeight(commentHeight(reply));
    replyCommentLabel->setPieces({{reply.re_nick_name, {.color = Theme::Blue}}, {reply.re_comment}});

    replyBackView->setTop(commentLabel->bottom() + QuoteTop);
    replyBackView->setHeight(QuoteHeight);
    upIv->setTop(replyBackView->top() - PointerSize.height() + 0.5);
    bottom->setTop(replyBackView->bottom());
    timeLabel->setText(reply.gmt_createtime);
    backView->setHeight(bottom->bottom());
}
