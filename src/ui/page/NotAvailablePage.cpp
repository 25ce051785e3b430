#include "ui/page/NotAvailablePage.h"

#include "platform/controls/ImageView.h"

void NotAvailablePage::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    setCurrentTitle("Quorin健康");
    // A presented page has no back button.
    if (!navigationController())
        setRightBy("关闭", {this, &NotAvailablePage::goBack});
    add<ImageView>({(Screen::Width - 120) / 2, 210, 120, 120}, "emptyViewShow");
    add<Label>({0, 350, Screen::Width, 22}, "暂未开放",
               TextStyle{.size = Theme::HeadingSize, .color = Theme::HintText, .align = Qt::AlignHCenter});
}
