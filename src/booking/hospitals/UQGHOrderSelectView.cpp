#include "booking/hospitals/UQGHOrderSelectView.h"

#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "ui/Theme.h"

namespace {

constexpr qreal TitleLeft = 10;
constexpr qreal TitleWidth = 80;
constexpr qreal CheckSize = 18;
constexpr qreal CheckRight = 12;

class UQGHOrderSelectViewItem : public View {
public:
    static constexpr qreal Height = 42;

    UQGHOrderSelectViewItem(const Frame& frame, const QString& title) : View(frame)
    {
        add<Label>({TitleLeft, 0, TitleWidth, Height}, title,
                   TextStyle{.size = Theme::BodySize, .color = Theme::Blue});
        add<ImageView>(
            {Screen::Width - CheckRight - CheckSize, (Height - CheckSize) / 2, CheckSize, CheckSize},
            Picture("select_n"));
    }
};

} // namespace

UQGHOrderSelectView::UQGHOrderSelectView() : Popup(Entrance::FromBottom, 0.5)
{
    placeCard({Screen::Width, UQGHOrderSelectViewItem::Height});
    card()->add<UQGHOrderSelectViewItem>(card()->bounds(), OrderTitle)->setOnTap({this, [this] {
                                                                                      dismiss();
                                                                                  }});
}
