#include "ui/lists/NoDataPrompt.h"

#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "ui/Theme.h"

namespace {
constexpr qreal PictureSize = 100;
constexpr qreal TextHeight = 15;
/// The label is higher than the line it is centred on, so that no glyph is cut.
constexpr qreal TextMargin = 4;
constexpr qreal Lift = 45;
/// The words alone stand clear of a list's header view.
constexpr qreal WordsTop = 400;
constexpr qreal WordsHeight = 26;
/// Between the picture and the words: less where the caller places the prompt itself.
constexpr qreal PlacedGap = 24;
constexpr qreal CentredGap = 36;
} // namespace

void NoDataPrompt::show(View* host, const QString& text, std::optional<qreal> offset, Look look)
{
    if (!view && look == Look::Words) {
        const qreal width = host->frame().width();
        view = host->add<View>({0, WordsTop + offset.value_or(0), width, WordsHeight});
        view->setInteractive(false);
        label = view->add<Label>(
            {0, 0, width, WordsHeight}, text,
            TextStyle{.size = Theme::TitleSize, .color = 0x979797, .align = Qt::AlignCenter});
    }
    if (!view) {
        const QSizeF room = host->frame().size();
        const qreal gap = offset ? PlacedGap : CentredGap;
        const qreal height = PictureSize + gap + TextHeight;
        const qreal top = (room.height() - height) / 2 + offset.value_or(-Lift / 2);
        view = host->add<View>({0, top, room.width(), height + TextMargin});
        view->setInteractive(false);
        view->add<ImageView>({(room.width() - PictureSize) / 2, 0, PictureSize, PictureSize},
                             Picture("emptyViewShow"));
        label =
            view->add<Label>({0, PictureSize + gap - TextMargin, room.width(), TextHeight + 2 * TextMargin},
                             text, Theme::EmptyPrompt);
    }
    label->setText(text);
}

void NoDataPrompt::remove()
{
    if (const QPointer<View> shown = std::exchange(view, nullptr))
        shown->removeFromSuperview();
}
