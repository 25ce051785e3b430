#include "ControlTest.h"
#include "ui/bars/DeleteBar.h"
#include "ui/bars/UQDeleteView.h"
#include "ui/controls/InputNumberView.h"
#include "ui/search/UQSearchBtn.h"
#include "ui/search/ZVSearchBar.h"

using testing::ElementsAre;

namespace {

using SmallControls = ControlTest;

TEST_F(SmallControls, SearchBarOffersCancelFromTheFirstEditUntilItIsTapped)
{
    auto* bar = page->add<ZVSearchBar>({16, 26, 343, 32});
    bar->inputField->setPlaceholder("搜索医院");
    bar->onSearch = {&owner, [this](const QString& text) { events << "search " + text; }};
    bar->onCancel = {&owner, [this, bar] { events << "cancel " + bar->text(); }};
    bar->onBeginEditing = note("begin");
    bar->onEndEditing = note("end");
    EXPECT_FALSE(showsNow("取消"));

    tap(350, 40);
    type("湖滨");
    shot("search-bar");
    key("Return");
    tap("取消");
    EXPECT_FALSE(showsNow("取消"));
    EXPECT_THAT(events, ElementsAre("begin", "end", "search 湖滨", "cancel "));

    bar->changeInputWidth = true;
    tap("搜索医院");
    key("Return");
    EXPECT_FALSE(showsNow("取消"));
    EXPECT_EQ(events.last(), "search ");
}

TEST_F(SmallControls, SearchButtonAnswersToItsTitle)
{
    auto* button = page->add<UQSearchBtn>({50, 27, 275, 30});
    button->setOnTap(note("open"));
    tap("搜索");
    button->setSearchTitle("想看的视频");
    tap("想看的视频");
    EXPECT_EQ(events.size(), 2);
}

TEST_F(SmallControls, StepperStopsAtOneAndReportsEveryTap)
{
    page->add<InputNumberView>({20, 100, 99, 26})->onChange = record();
    for (const char* button : {"减少数量", "增加数量", "增加数量", "减少数量"})
        tap(button);
    EXPECT_THAT(reported, ElementsAre(1, 2, 3, 2));
    EXPECT_TRUE(showsNow("2"));
}

TEST_F(SmallControls, DeleteBarsLieAlongTheBottomAndRunTheirActions)
{
    DeleteBar* bar = getDeleteViewByDelAction(page, note("select"), note("delete"));
    EXPECT_EQ(bar->bottom(), Screen::Height);
    tap("全选");
    tap("删除");
    bar->hide();
    getDeleteView(page, note("all"));
    tap("全部删除");
    EXPECT_THAT(events, ElementsAre("select", "delete", "all"));
}

TEST_F(SmallControls, PoppingDeleteBarGoesAndComesBackWithItsTitle)
{
    auto* bar = page->add<UQDeleteView>({0, 617, 375, 50});
    bar->deleteClick = note("delete");
    bar->downLoadBtn->setTitle("删除(2)");
    bar->hiddenDeleteViewAnimation();
    settle();
    EXPECT_FALSE(showsNow("删除"));
    bar->showDeleteViewAnimation();
    settle();
    tap("全部删除");
    EXPECT_THAT(events, ElementsAre("delete"));
}

} // namespace
