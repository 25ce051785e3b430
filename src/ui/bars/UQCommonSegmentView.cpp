#include "ui/bars/UQCommonSegmentView.h"

#include "platform/controls/Button.h"
#include "platform/controls/Hairline.h"
#include "ui/Theme.h"
#include "ui/helpers/ViewTools.h"

namespace {

constexpr QMarginsF ItemInsets{4, 0, 8, 0};
/// The lines between the items stop short of the bar's edges by this much.
constexpr qreal DividerInset = 4;

class UQCommonSegmentViewItem : public Button {
public:
    UQCommonSegmentViewItem(const Frame& frame, const QString& title)
        : Button(frame, title, {.size = Theme::CaptionSize, .color = Qt::black})
    {
        setPicture("triangle_n");
        setPicturePlace(PicturePlace::Right);
        setInsets(ItemInsets);
    }
};

} // namespace

UQCommonSegmentView::UQCommonSegmentView(const Frame& frame) : View(frame)
{
    setBackgroundColor(Qt::white);
}

void UQCommonSegmentView::reFresh(const QStringList& titles)
{
    removeAllSubviews();
    addDeflineStart(this);
    addDeflineEnd(this)->setColor(Theme::Border);
    for (int index = 0; index < titles.size(); ++index) {
        const qreal share = Screen::Width / qreal(titles.size());
        auto* item = add<UQCommonSegmentViewItem>({share * index, 0, share, frame().height()}, titles[index]);
        item->setOnTap({this, [this, index] { onSelect(index); }});
        if (index > 0)
            add<Hairline>({item->left() - Hairline::Thickness, DividerInset, Hairline::Thickness,
                           frame().height() - 2 * DividerInset});
    }
}
