#include "support/app/PageTest.h"
#include "ui/bars/UQZXFilterView.h"

namespace {

class FilterView : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        auto* page = push(new Page);
        panel = page->add<UQZXFilterView>(Screen::BelowNavBar);
        panel->UQZXFilterDidSelect = {panel,
                                      [this](const QList<UQMySelectDnaModel>& ticked) { chosen = ticked; }};
        panel->UQZXFilterClose = {panel, [this](UQZXFilterView*) { ++closed; }};
        for (const QString name : {"高血压", "糖尿病", "孕期", "儿科", "用药", "体检"})
            tags << UQMySelectDnaModel{.tagId = name, .tagName = name};
        panel->reloadData({"推荐", "最新", "悬赏", "等待"}, &tags);
        settle();
    }

    UQZXFilterView* panel = nullptr;
    QList<UQMySelectDnaModel> tags;
    std::optional<QList<UQMySelectDnaModel>> chosen;
    int closed = 0;
};

TEST_F(FilterView, ConfirmingHandsOverTheTickedTagsInOrderThenCloses)
{
    shot("filter-view");
    tap("用药");
    tap("糖尿病");
    tap("确定");
    ASSERT_TRUE(chosen);
    ASSERT_EQ(chosen->size(), 2);
    EXPECT_EQ((*chosen)[0].tagName, "糖尿病");
    EXPECT_EQ((*chosen)[1].tagName, "用药");
    settle();
    EXPECT_EQ(closed, 1);
}

TEST_F(FilterView, TicksMadeAndAbandonedStayInTheRecords)
{
    tap("孕期");
    tap("收起");
    settle();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(chosen);
    EXPECT_TRUE(tags[2].hasSelect);

    panel->reloadData({}, &tags);
    settle();
    tap("孕期");
    tap("确定");
    EXPECT_TRUE(chosen && chosen->isEmpty());
}

} // namespace
