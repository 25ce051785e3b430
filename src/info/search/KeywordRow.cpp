#include "info/search/KeywordRow.h"

#include "Common/text/TextTools.h"
#include "platform/controls/Hairline.h"
#include "ui/Theme.h"

namespace {

constexpr qreal TextLeft = 10;
constexpr qreal ArrowRight = 30;
constexpr QSizeF ArrowSize{6, 10};

} // namespace

KeywordRow::KeywordRow(const Frame& frame, const Look& look)
    : View(frame),
      label(add<Label>({TextLeft, 0, frame.width() - 6 * TextLeft, frame.height() - 1}, "",
                       TextStyle{.size = look.textSize, .color = Theme::Text}))
{
    setBackgroundColor(Qt::white);
    if (look.arrow)
        add<ImageView>(
            {QPointF(frame.width() - ArrowRight, (frame.height() - ArrowSize.height()) / 2), ArrowSize},
            "rightarrow");
    add<Hairline>({0, frame.height() - 1, frame.width(), 1}, Theme::PaleLine);
}

void KeywordRow::show(const QString& text, const QString& keyword)
{
    label->setText(text);
    colourKeyword(label, keyword);
}

void colourKeyword(Label* label, const QString& keyword)
{
    if (const auto found = PublicConfig::getrangeBy(label->text(), keyword))
        label->emphasize(found->location, found->length, {.color = Theme::Blue});
}
