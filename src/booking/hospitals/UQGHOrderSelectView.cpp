#include "booking/hospitals/UQGHOrderSelectView.h"

#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "ui/Theme.h"

namespace {

class UQGHOrderSelectViewItem : public View {
public:
    static constexpr qreal Height = 42;

    UQGHOrderSelectViewItem(const Frame& frame, const QString& title) : View(frame)
    {
        add<Label>({10, 0, 80, Height}, title, TextStyle{.size = Theme::BodySize, .color = Theme::Blue});
        add<ImageView>({Screen::Width - 30, 12, 18, 18}, Picture("select_n"));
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
