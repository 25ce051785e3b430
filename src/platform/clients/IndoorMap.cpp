#include "platform/clients/IndoorMap.h"

#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/controls/Palette.h"
#include "platform/core/Runtime.h"
#include "platform/pages/Window.h"

namespace {

class MapPage : public Page {
public:
    explicit MapPage(int mapId) : mapId(mapId) {}

    void goBack() override { Window::current().frontPage()->close(); }

protected:
    void viewDidLoad() override
    {
        setBackgroundColor(Palette::Background);
        auto* bar = add<View>({0, 0, Screen::Width, Screen::NavBarHeight});
        bar->setBackgroundColor(Qt::white);
        bar->add<Label>({64, 20, Screen::Width - 128, 44}, "院内导航", TextStyle{.size = 18})
            ->setAlignment(Qt::AlignCenter);
        bar->add<Button>({0, 20, 64, 44}, "关闭", TextStyle{.size = 16, .color = Palette::SecondaryText})
            ->setOnTap({this, &MapPage::goBack});

        const QString text = configuration().isSimulated()
                                 ? QString("模拟设备：此处显示 %1 号室内地图").arg(mapId)
                                 : "此设备无法使用室内地图";
        add<Label>(Screen::BelowNavBar, text, TextStyle{.size = 15, .color = Palette::HintText})
            ->setAlignment(Qt::AlignCenter);
    }

private:
    const int mapId;
};

} // namespace

Page* IndoorMap::makePage(int mapId)
{
    return new MapPage(mapId);
}
