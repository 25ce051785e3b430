#include "platform/device/Simulator.h"

#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/controls/Palette.h"
#include "platform/controls/Popup.h"
#include "platform/device/LifeCycle.h"
#include "platform/pages/Window.h"

using Simulator::ContentWidth;

namespace {

constexpr qreal Margin = (Screen::Width - ContentWidth) / 2;
constexpr qreal ChoiceHeight = 44;
constexpr QSizeF TagSize{64, 20};
constexpr Duration NoticeLength = 4s;
constexpr auto TagText = "模拟设备";

class Tag : public View {
public:
    using View::View;

    QStringList visibleTexts() const override { return {TagText}; }

protected:
    void draw(QPainter& painter) override { Simulator::paintTag(painter, {}, TagText); }
};

/// Adds the tag, the title beside it and the text below; answers where they end.
qreal addHeading(View& card, qreal inset, const QString& title, const QString& text)
{
    const qreal width = card.width() - 2 * inset;
    const qreal titleLeft = TagSize.width() + 8;
    card.add<Tag>({QPointF(inset, inset), TagSize})->setInteractive(false);
    card.add<Label>({inset + titleLeft, inset, width - titleLeft, TagSize.height()}, title,
                    TextStyle{.size = 16, .bold = true});
    auto* body =
        card.add<Label>({inset, inset + 30, width, 0}, text,
                        TextStyle{.size = 14, .color = Palette::SecondaryText, .lines = 3, .lineSpacing = 4});
    body->fitHeight();
    return body->bottom();
}

struct Notices {
    QPointer<View> shown;
};

} // namespace

View* Simulator::ask(const QString& title, const QString& detail, const QList<Choice>& choices, View* content)
{
    auto* sheet = new Popup(Popup::Entrance::FromBottom);
    View& card = *sheet->card();
    card.setWidth(Screen::Width);
    qreal y = addHeading(card, Margin, title, detail) + 16;
    if (content) {
        card.addSubview(content)->setOrigin({Margin, y});
        y = content->bottom() + 16;
    }
    for (const Choice& choice : choices) {
        auto* button =
            card.add<Button>({Margin, y, ContentWidth, ChoiceHeight}, choice.title, TextStyle{.size = 16});
        const bool isFirst = &choice == &choices.first();
        button->filled(isFirst ? Accent : 0xF2F3F5, 8)->setTitleColor(isFirst ? 0xFFFFFF : Palette::Text);
        button->setOnTap({sheet, [sheet, chosen = choice.chosen] {
                              sheet->dismiss();
                              chosen();
                          }});
        y = button->bottom() + 10;
    }
    sheet->placeCard({Screen::Width, y + 10});
    sheet->onCancel = choices.last().chosen;
    sheet->present();
    sheet->outlivePage(); // it stands for another application
    return sheet;
}

void Simulator::notice(const QString& title, const QString& text, const Action& tapped)
{
    if (!Window::exists())
        return;
    QPointer<View>& shown = shared<Notices>().shown;
    if (shown)
        shown->removeFromSuperview();

    View* banner =
        Window::current().overlays()->add<View>({8, Screen::NavBarHeight + 4, Screen::Width - 16, 0});
    shown = banner;
    banner->setBackgroundColor(0xFFFBF4);
    banner->setCornerRadius(12);
    banner->setBorder(Accent, 1);
    banner->setHeight(addHeading(*banner, 12, title, text) + 12);

    const Action remove{banner, &View::removeFromSuperview};
    banner->setOnTap({banner, [remove, tapped] {
                          remove();
                          tapped();
                      }});
    if (tapped && !Device::isActive())
        Device::EnteredForeground.observe({banner, [remove] { Clock::after(NoticeLength, remove); }});
    else
        Clock::after(NoticeLength, remove);
}

void Simulator::paintTag(QPainter& painter, QPointF origin, const QString& text)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(Accent));
    painter.drawRoundedRect({origin, TagSize}, 4, 4);
    paintText(painter, {origin, TagSize}, text, {.size = 12, .color = Qt::white, .align = Qt::AlignCenter});
}
