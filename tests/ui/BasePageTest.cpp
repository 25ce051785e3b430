#include "ControlTest.h"
#include "ui/page/XXNavigationController.h"
#include "ui/regions/RegionPickerPage.h"

namespace {

class Regions : public RegionPickerPage {
public:
    Regions() { setCurrentTitle("选择地区"); }

protected:
    void viewDidLoad() override
    {
        RegionPickerPage::viewDidLoad();
        showRegions({{.provinceName = "浙江省", .city_list = {{.cityName = "杭州市"}}}}, 0, {});
    }
    void didPick(const UQCityNewModel&, const UQCityNewModelItem&) override {}
};

class BasePage : public ControlTest {
protected:
    void didLaunch() override
    {
        ControlTest::didLaunch();
        auto* home = new ZVSuperViewController;
        home->setCurrentTitle("首页");
        window().setRootPage(stack = new XXNavigationController(home));
    }

    int backButtons()
    {
        // Views have no meta-object of their own, so they are told apart by their type.
        const QList<QWidget*> views = window().findChildren<QWidget*>();
        return int(std::count_if(views.begin(), views.end(), [](QWidget* view) {
            return dynamic_cast<Button*>(view) && view->isVisible() && view->accessibleName() == "返回";
        }));
    }

    XXNavigationController* stack = nullptr;
};

TEST_F(BasePage, EveryPushedPageHasOneBackButtonAndTheFirstNone)
{
    settle();
    EXPECT_EQ(backButtons(), 0);
    for (Page* pushed : {static_cast<Page*>(new ZVSuperViewController), static_cast<Page*>(new Regions)}) {
        stack->push(pushed);
        settle();
        EXPECT_EQ(backButtons(), 1);
        tap("返回");
        settle();
        EXPECT_EQ(stack->count(), 1);
    }
    window().setRootPage(new Regions);
    settle();
    EXPECT_EQ(backButtons(), 1);
}

} // namespace
