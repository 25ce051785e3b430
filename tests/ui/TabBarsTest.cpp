#include "ControlTest.h"
#include "platform/controls/Label.h"
#include "ui/bars/FilterSelection.h"
#include "ui/bars/FqaTopView.h"
#include "ui/bars/PageScrollView.h"
#include "ui/bars/UQCommonSegmentView.h"
#include "ui/bars/UQSegmentNewScrollView.h"
#include "ui/bars/UQSegmentScrollView.h"
#include "ui/bars/UQSegmentView.h"

using testing::ElementsAre;

namespace {

using TabBars = ControlTest;

const QStringList Topics{"推荐",     "最新", "高血压",   "糖尿病", "孕产育儿",
                         "中医养生", "心理", "运动康复", "饮食"};

TEST_F(TabBars, SectionBarAndItsPagesStayInStep)
{
    auto* bar = page->add<ZVSectionView>({0, 64, 375, 45});
    bar->reload({"问题", "回答", "收藏"}, {.normal = {.color = 0x929292},
                                           .current = {.color = Theme::Blue, .background = "segmentbg_1"},
                                           .size = {125, 45}});
    bar->didSelectButton.connect(record());
    QList<View*> views;
    for (const char* name : {"甲页", "乙页", "丙页"})
        views << new Label({0, 0, 375, 300}, name);
    auto* pages = page->add<PageScrollView>({0, 109, 375, 300}, bar, views);
    pages->onChangeIndex = {&owner,
                            [this](int from, int to) { events << QString("%1>%2").arg(from).arg(to); }};
    pages->onButtonPressed = {&owner, [this] { events << "pressed"; }};

    drag({340, 250}, {40, 250});
    EXPECT_TRUE(showsNow("乙页"));
    EXPECT_FALSE(canTap("回答"));
    tap("问题");
    EXPECT_TRUE(showsNow("甲页"));
    drag({200, 250}, {160, 250});
    pages->setPageIndex(2);
    pages->setPageIndex(3);
    settle();
    EXPECT_TRUE(showsNow("丙页"));
    EXPECT_EQ(bar->currentIndex(), 2);
    EXPECT_THAT(reported, ElementsAre(0));
    EXPECT_THAT(events, ElementsAre("0>1", "1>0", "pressed", "0>2", "pressed"));
    bar->startDotAnimationAtIndex(0);
    bar->startDotAnimationAtIndex(3);
    shot("sections");
}

TEST_F(TabBars, SectionBarAlignsItsButtons)
{
    using enum ZVSectionView::Alignment;
    auto* bar = page->add<ZVSectionView>({0, 64, 320, 45});
    for (const auto& [alignment, second] : {std::pair(Left, Frame(80, 7.5, 80, 30)),
                                            {Centre, {120, 7.5, 80, 30}},
                                            {Right, {160, 7.5, 80, 30}},
                                            {Frames, {1, 2, 3, 4}}}) {
        bar->button_alignment = alignment;
        bar->reload({"一", "二", "三"}, {.size = {80, 30}, .frame = {1, 2, 3, 4}});
        ASSERT_EQ(bar->getButtonArray().size(), 3);
        EXPECT_EQ(bar->getButtonArray()[1]->frame(), second);
    }
}

TEST_F(TabBars, FixedBarsReportTapsButNotChoicesMadeInCode)
{
    auto* filters = page->add<UQCommonSegmentView>({0, 64, 375, 42});
    filters->reFresh({"杭州", "综合排序", "筛选"});
    auto* doctor = page->add<UQSegmentView>({0, 120, 375, 32}, 1);
    doctor->reload({"医生简介", "预约挂号", "就诊经验"});
    auto* wallet = page->add<FqaTopView>({0, 170, 375, 45}, QStringList{"余额", "健康金"});
    filters->onSelect = doctor->onSelect = wallet->onSelect = record();

    EXPECT_TRUE(doctor->arrayButton()[1]->isSelected());
    doctor->setRowIsSelect(0);
    tap("就诊经验");
    tap("健康金");
    filters->reFresh({"上海", "综合排序", "筛选"});
    tap("上海");
    EXPECT_THAT(reported, ElementsAre(2, 1, 0));
    EXPECT_EQ(doctor->type(), 2);
    EXPECT_EQ(wallet->getCurrentTag(), 1);
    EXPECT_FALSE(wallet->arrayButton()[0]->isSelected());
    shot("fixed-bars");
}

TEST_F(TabBars, ScrollingBarBringsTheChosenTitleOutFromUnderItsFilterButton)
{
    auto* bar = page->add<UQSegmentNewScrollView>({0, 64, 375, 45});
    bar->canMove = true;
    bar->setSelectType(UQSegmentNewScrollView::Type::FilterAndUnderline);
    bar->onSelect = record();
    bar->onFilter = note("filter");
    bar->reload(Topics);

    for (const int row : {8, 5}) {
        bar->clickAtRow(row);
        EXPECT_LT(bar->arrayButton()[row]->frameInWindow().right(), rectOf("筛选分类").left());
        EXPECT_TRUE(canTap(Topics[row]));
    }
    shot("scrolling-bar");
    bar->clickAtRow(9);
    bar->clickAtRow(0);
    tap("最新");
    tap("筛选分类");
    EXPECT_THAT(reported, ElementsAre(8, 5, 0, 1));
    EXPECT_THAT(events, ElementsAre("filter"));
}

TEST_F(TabBars, TitlesThatFitAreSpreadAndOthersScroll)
{
    auto* bar = page->add<UQNewSegmentScrollVIew>({0, 64, 375, 45});
    bar->canMove = true;
    bar->reload({"全部", "热门", "免费", "观看记录"});
    bar->clickAtRow(3);
    const QList<Button*> buttons = bar->arrayButton();
    EXPECT_NEAR(buttons[1]->left() - buttons[0]->right(), buttons[0]->left(), 0.01);
    EXPECT_NEAR(375 - buttons[3]->right(), buttons[0]->left(), 0.01);
    shot("spread-bar");

    bar->reload(Topics + QStringList{"康复护理"});
    EXPECT_EQ(bar->selectedIndex(), -1);
    EXPECT_FALSE(showsNow("康复护理"));
    drag({360, 85}, {10, 85});
    drag({360, 85}, {10, 85});
    tap("康复护理");
    EXPECT_EQ(bar->selectedIndex(), 9);
}

struct Tag {
    QString tagId;
    QString tagName;
    bool hasSelect = false;
};

TEST_F(TabBars, FilterSelectionStartsWithAllAndThenKeepsTheUsersChoice)
{
    using namespace FilterSelection;
    QList<Tag> tags{{"1", "内科"}, {"2", "外科"}, {"3", "儿科"}};
    loadAllSelect("tags", tags);
    EXPECT_THAT(areaDicArray(getSelectFilterArray(tags, "tags")), ElementsAre("内科", "外科", "儿科"));

    saveFilter(QList<Tag>{{"3"}, {"9"}, {"1"}}, "tags");
    restart();
    loadAllSelect("tags", tags);
    EXPECT_THAT(areaDicArrayNoFilter(getSelectFilterArray(tags, "tags")), ElementsAre("儿科", "内科"));
    tags.prepend({"", "推荐"});
    EXPECT_THAT(areaDicArray(tags), ElementsAre("推荐", "内科", "儿科"));

    saveFilter(QList<Tag>(), "tags");
    EXPECT_TRUE(getArrayBySelect("tags").isEmpty());
}

} // namespace
