#include "ui/page/NotAvailablePage.h"

#include "platform/controls/ImageView.h"

void NotAvailablePage::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    setCurrentTitle("Quorin健康");
    add<ImageView>({(Screen::Width - 120) / 2, 210, 120, 120}, "emptyViewShow");
    add<Label>({0, 350, Screen::Width, 22}, "暂未开放",
               TextStyle{.size = Theme::HeadingSize, .color = Theme::HintText, .align = Qt::AlignHCenter});
}
