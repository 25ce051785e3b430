#include "community/people/messages/UQCircleMessageFooterView.h"

#include "community/people/messages/CircleMessageTexts.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "ui/Theme.h"
#include "ui/factory/Images.h"

namespace {

constexpr qreal W = Screen::Width;
constexpr qreal Margin = 10;
constexpr qreal TextWidth = W - 2 * Margin;
/// Above and below the words of a row, together.
constexpr qreal RowPadding = 21;
constexpr qreal QuoteSize = Theme::LeadSize;
constexpr qreal ReplySize = Theme::HeadingSize;
constexpr QColor RowGrey{Theme::Background};

// The post's summary
constexpr qreal SummaryBottom = 10;
constexpr qreal PictureInset = 5;
constexpr qreal PictureSize = UQCircleMessageFooterView::SummaryHeight - SummaryBottom - 2 * PictureInset;
constexpr qreal SummaryTextLeft = PictureInset + PictureSize + 10;
constexpr qreal AuthorTop = 8;
constexpr qreal AuthorHeight = 18;
constexpr qreal PostTextTop = 30;
constexpr qreal PostTextHeight = 38;

qreal textHeightOf(const QString& text, qreal size)
{
    return textHeight(text, size, TextWidth);
}

} // namespace

UQCircleMessageFooterView::Heights UQCircleMessageFooterView::heightsOf(const UQHealthCircleMsgModel& message,
                                                                        qreal commentSize)
{
    if (!CircleMessageTexts::answersReply(message))
        return {.row1 = textHeightOf(message.comment, commentSize) + RowPadding};
    const qreal twoLines = 2 * textHeightOf("你", QuoteSize);
    return {.row1 = std::min(textHeightOf(CircleMessageTexts::quoteLine(message), QuoteSize), twoLines)
                    + RowPadding,
            .row2 = textHeightOf(CircleMessageTexts::replyLine(message), ReplySize) + RowPadding};
}

UQCircleMessageFooterView::UQCircleMessageFooterView(const Frame& frame) : View(frame)
{
    setBackgroundColor(Qt::white);
    row2View = add<View>(Frame{});
    repeatLabel = row2View->add<Label>(
        Frame{}, QString(),
        TextStyle{.size = ReplySize, .color = Theme::Text, .align = Qt::AlignTop, .lines = 0});
    bottomView = add<View>(Frame{});
    contenLabel = bottomView->add<Label>(Frame{}, QString(), TextStyle{.align = Qt::AlignTop, .lines = 2});
    circleInfoView = bottomView->add<View>(Frame{});
    icon = circleInfoView->add<ImageView>({PictureInset, PictureInset, PictureSize, PictureSize});
    nameLabel = circleInfoView->add<Label>(
        {SummaryTextLeft, AuthorTop, TextWidth - SummaryTextLeft - Margin, AuthorHeight}, QString(),
        TextStyle{.size = Theme::BodySize, .color = Theme::Blue});
    content = circleInfoView->add<Label>(
        {SummaryTextLeft, PostTextTop, TextWidth - SummaryTextLeft - Margin, PostTextHeight}, QString(),
        TextStyle{
            .size = Theme::FootnoteSize, .color = Theme::SecondaryText, .align = Qt::AlignTop, .lines = 2});
}

void UQCircleMessageFooterView::initFooterView(const UQHealthCircleMsgModel& message, const Heights& heights)
{
    msg = message;
    const bool answersReply = CircleMessageTexts::answersReply(message);
    row2View->setFrame({0, 0, W, heights.row2});
    row2View->setHidden(!answersReply);
    repeatLabel->setFrame({Margin, RowPadding / 2, TextWidth, std::max(heights.row2 - RowPadding, 0.0)});
    bottomView->setFrame({0, heights.row2, W, heights.row1 + SummaryHeight});
    contenLabel->setFrame({Margin, RowPadding / 2, TextWidth, heights.row1 - RowPadding});
    circleInfoView->setFrame({Margin, heights.row1, TextWidth, SummaryHeight - SummaryBottom});

    icon->setImageWithURL(message.tieZiInfo.imgUrl,
                          ComponentsFactory::drawOriginalImage(icon->frame().size()));
    nameLabel->setText(CircleMessageTexts::authorLine(message.tieZiInfo));
    content->setText(message.tieZiInfo.content);

    if (answersReply) {
        contenLabel->setTextStyle(
            TextStyle{.size = QuoteSize, .color = Theme::SecondaryText, .align = Qt::AlignTop, .lines = 2});
        showColouredNames(CircleMessageTexts::quoteLine(message), CircleMessageTexts::replyLine(message));
        row2View->setBackgroundColor(RowGrey);
        bottomView->setBackgroundColor(RowGrey);
        circleInfoView->setBackgroundColor(Qt::white);
    } else {
        contenLabel->setTextStyle(
            TextStyle{.size = ReplySize, .color = Theme::Text, .align = Qt::AlignTop, .lines = 0});
        contenLabel->setText(message.comment);
        row2View->setBackgroundColor(Qt::white);
        bottomView->setBackgroundColor(Qt::white);
        circleInfoView->setBackgroundColor(RowGrey);
    }
}

void UQCircleMessageFooterView::showColouredNames(const QString& quote, const QString& reply)
{
    const auto colourName = [](Label* label, const QString& text, const QString& name) {
        const qsizetype at = text.indexOf('@' + name);
        if (at >= 0)
            label->emphasize(at, name.size() + 1, {.color = Theme::Blue});
    };
    contenLabel->setText(quote);
    if (const auto& quoted = msg.tieZiInfo.answerInfo) {
        if (!quoted->reNickName.isEmpty())
            colourName(contenLabel, quote, quoted->reNickName);
        colourName(contenLabel, quote, quoted->nickName);
    }
    repeatLabel->setText(reply);
    colourName(repeatLabel, reply, msg.reNickName);
}
