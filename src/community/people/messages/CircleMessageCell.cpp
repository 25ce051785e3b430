#include "community/people/messages/CircleMessageCell.h"

#include "community/posts/row/UQCircleInfoHeaderView.h"
#include "platform/controls/Button.h"
#include "ui/Theme.h"

namespace {

constexpr qreal W = Screen::Width;
constexpr qreal AnswerRight = 10;
constexpr qreal AnsweredWidth = 75;
constexpr qreal AnswerWidth = 50;

} // namespace

CircleMessageCell::CircleMessageCell(const Frame& frame) : View(frame)
{
    header = add<UQCircleInfoHeaderView>({0, 0, W, HeaderHeight});
    footer = add<UQCircleMessageFooterView>({0, HeaderHeight, W, 0});
    footer->gotoDetail = {this, [this](const UQHealthCircleMsgModel& message) { gotoDetail(message); }};
}

void CircleMessageCell::show(const UQHealthCircleMsgModel& message,
                             const UQCircleMessageFooterView::Heights& heights, bool canAnswer)
{
    header->delegate = delegate;
    header->msg = message;
    UQCircleContentModel writer;
    writer.userId = message.userId;
    writer.imageStr = message.userImgUrl;
    writer.nickName = message.nickName;
    writer.time = message.gmtCreatetime;
    header->initHeader(writer);
    if (canAnswer)
        showAnswerButton(message.isChange);
    else
        header->repeatButton->hide();

    footer->setHeight(UQCircleMessageFooterView::heightFor(heights));
    footer->initFooterView(message, heights);
}

void CircleMessageCell::showAnswerButton(bool isChange)
{
    Button* button = header->repeatButton;
    const QColor colour = isChange ? Theme::HintText : Theme::Blue;
    button->setTitle(isChange ? "继续回复" : "回复");
    button->setTitleColor(colour);
    button->outlined(colour, 4);
    button->setWidth(isChange ? AnsweredWidth : AnswerWidth);
    button->setLeft(W - AnswerRight - button->frame().width());
}

void CircleMessageCell::layoutSubviews()
{
    footer->setHeight(frame().height() - HeaderHeight);
}
