#include "ui/alerts/UQAlertView.h"

#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "ui/Theme.h"

namespace {
constexpr qreal BoxWidth = Screen::Width - 40;
constexpr QSizeF PromptRoom(240, 40);
constexpr qreal BoxHeight = 150;
constexpr qreal PromptInset = 20;
constexpr qreal PromptTop = 36;
constexpr qreal ButtonsTop = 104;
constexpr qreal CloseSize = 25;
} // namespace

UQAlertView::UQAlertView() : TwoButtonAlert(0.3)
{
    placeCard({BoxWidth, BoxHeight});
    prompt1 = card()->add<Label>({PromptInset, PromptTop, BoxWidth - 2 * PromptInset, PromptRoom.height()},
                                 QString(),
                                 TextStyle{.size = Theme::BodySize, .align = Qt::AlignCenter, .lines = 0});
    const Frame strip(0, ButtonsTop, BoxWidth, BoxHeight - ButtonsTop);
    card()->add<View>(strip)->setBackgroundColor(0xf7f7f7);
    addButtons(strip, Theme::Blue, 0xe8e8e8);

    // Beside the card, which would clip it.
    auto* close =
        card()->superview()->add<Button>({0, 0, CloseSize, CloseSize}, Picture("uq_red_close.png"), "关闭");
    close->setCenter(card()->frame().topRight());
    close->setOnTap({this, &UQAlertView::cancel});
}

void UQAlertView::setPrompt1Title(const QString& text)
{
    prompt1->setText(text);
    prompt1->setHeight(TextBlock(text, prompt1->textStyle(), PromptRoom).size().height());
}
