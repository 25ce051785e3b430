#include "support/ScreenTest.h"
#include "ui/UiModule.h"
#include "ui/lists/UITableViewPullLoadMore.h"
#include "ui/lists/UQTableListSuperVC.h"
#include "ui/lists/ZVViewWithPullRefresh.h"

namespace {

QStringList rowsOf(int page, int count)
{
    QStringList rows;
    for (int row = 1; row <= count; ++row)
        rows << QString("第%1页第%2条").arg(page).arg(row);
    return rows;
}

struct NamesPage : UQTableListSuperVC {
    PagedListOptions options;
    PagedList<QString> names;
    QList<PageLoad<QString>> asked;
    ListView* list = nullptr;

    void viewDidLoad() override
    {
        UQTableListSuperVC::viewDidLoad();
        list = addTable();
        list->rowHeight = 70;
        list->bind<Label>(names.items(), &Label::setText);
        names.attach(list, options, [this](const PageLoad<QString>& page) { asked << page; });
        names.refresh();
    }
};

class PagedLists : public ScreenTest {
protected:
    void didLaunch() override { registerUiModule(); }

    void open(const PagedListOptions& options = {})
    {
        page = new NamesPage;
        page->options = options;
        window().setRootPage(page);
        settle();
    }

    void answer(int count)
    {
        page->asked.last().success(rowsOf(page->asked.last().number, count));
        settle();
    }

    void refuse()
    {
        page->asked.last().failure(RequestError::refusal("服务器繁忙"));
        settle();
    }

    void pullUp()
    {
        page->list->scrollToBottom(false);
        drag({187, 500}, {187, 400});
    }

    QList<int> askedNumbers() const
    {
        QList<int> numbers;
        for (const auto& each : page->asked)
            numbers << each.number;
        return numbers;
    }

    NamesPage* page = nullptr;
};

TEST_F(PagedLists, RefreshesFetchesMoreAndEnds)
{
    open({.footer = FetchMoreLook::Arrow});
    answer(10);
    drag({187, 250}, {187, 350});
    EXPECT_EQ(askedNumbers(), QList<int>({1}));
    pullDown();
    pullDown();
    EXPECT_TRUE(showsNow("加载中..."));
    shot("paged-refreshing");
    answer(10);
    EXPECT_EQ(page->list->contentOffset().y(), 0);

    page->list->scrollToBottom(false);
    shot("paged-more");
    pullUp();
    answer(3);
    pullUp();
    EXPECT_EQ(askedNumbers(), QList<int>({1, 1, 2}));
    EXPECT_TRUE(showsNow("第2页第3条"));
    EXPECT_TRUE(showsNow("全部加载完毕"));
}

TEST_F(PagedLists, AFailedLoadIsRetriedAndAnEmptyOnePrompts)
{
    open({.emptyText = "暂时没有数据"});
    EXPECT_FALSE(showsNow("暂时没有数据"));
    refuse();
    // A refusal is told as the server worded it.
    EXPECT_TRUE(showsNow("服务器繁忙"));
    EXPECT_FALSE(showsNow("网络连接失败"));
    tap("刷新重试");
    answer(0);
    EXPECT_FALSE(showsNow("服务器繁忙"));
    EXPECT_TRUE(showsNow("暂时没有数据"));
    shot("paged-empty");

    pullDown();
    answer(1);
    EXPECT_FALSE(showsNow("暂时没有数据"));
    page->names.remove([](const QString& name) { return name == "第1页第1条"; });
    EXPECT_TRUE(showsNow("暂时没有数据"));
}

TEST_F(PagedLists, AFailedPageIsAskedForAgainAndALateOneDropped)
{
    open();
    answer(10);
    page->list->scrollToBottom(false);
    driver.press({187, 500});
    driver.moveTo({187, 420});
    EXPECT_TRUE(showsNow("松开加载更多"));
    shot("paged-pulling");
    driver.release({187, 420});
    refuse();
    EXPECT_TRUE(showsNow("服务器繁忙"));

    driver.wheel({187, 300}, -3);
    settle();
    const auto late = page->asked.last();
    page->list->scrollToTop(false);
    pullDown();
    answer(10);
    late.success(rowsOf(2, 10));
    EXPECT_EQ(askedNumbers(), QList<int>({1, 2, 2, 1}));
    EXPECT_EQ(page->names.items(), rowsOf(1, 10));
}

TEST_F(PagedLists, AFullPageShorterThanTheListStillLeadsOn)
{
    open({.paging = {.pageSize = 3}});
    answer(3);
    pullUp();
    EXPECT_EQ(askedNumbers(), QList<int>({1}));
    tap("上拉加载更多");
    EXPECT_EQ(askedNumbers(), QList<int>({1, 2}));
}

TEST_F(PagedLists, TheArrowHeaderTellsOfEachReleaseAndOfTheLastUpdate)
{
    open();
    answer(0);
    auto* view = page->add<ZVTableView>(Screen::BelowNavBar);
    QList<bool> releases;
    view->refreshHeader->onPullEnd = {&owner, [&](bool refreshes) { releases << refreshes; }};
    view->refreshHeader->onRefresh = {};
    drag({187, 250}, {187, 300});
    pullDown();
    EXPECT_EQ(releases, QList<bool>({false, true}));
    EXPECT_TRUE(showsNow("刷新中 ..."));
    EXPECT_TRUE(showsNow("最后更新时间: 2026年03月16日 10:00"));
    shot("paged-arrow");
    view->setPullState(false);
    settle();
    EXPECT_EQ(view->m_tableView->contentOffset().y(), 0);
}

TEST_F(PagedLists, AListThatGrowsAtItsTopKeepsItsRowsInPlace)
{
    open();
    QStringList rows = rowsOf(1, 20);
    auto* list = page->add<UITableViewPullLoadMore>(Screen::BelowNavBar);
    list->bind<Label>(rows, &Label::setText);
    settle();
    rows = rowsOf(2, 10) + rows;
    list->reloadData();
    EXPECT_EQ(list->visibleRows().first().row, 10);
}

/// Two lists that take turns on one table, as segments or feeds do.
struct TwoListsPage : UQTableListSuperVC {
    PagedList<QString> first;
    PagedList<QString> second;
    PagedList<QString>* shown = &first;
    QList<PageLoad<QString>> askedFirst;
    QList<PageLoad<QString>> askedSecond;
    std::optional<ListBody> body;
    ListView* list = nullptr;

    void viewDidLoad() override
    {
        UQTableListSuperVC::viewDidLoad();
        list = addTable();
        list->rowHeight = 70;
        list->rowCount = [this](int) { return int(shown->items().size()); };
        list->rowFor = [this](RowIndex index) {
            auto* label = list->reuse<Label>();
            label->setText(shown->items()[index.row]);
            return label;
        };
        body.emplace(list, RefreshLook::Ring, FetchMoreLook::Arrow);
        first.attach(*body, {.paging = {.pageSize = 3, .end = ListEnd::ShortPage}, .emptyText = "甲为空"},
                     [this](const PageLoad<QString>& page) { askedFirst << page; });
        second.attach(*body,
                      {.paging = {.pageSize = 3, .end = ListEnd::ShortPage},
                       .emptyText = "乙为空",
                       .showsFailedView = false},
                      [this](const PageLoad<QString>& page) { askedSecond << page; });
        body->show(&first);
    }

    void select(PagedList<QString>& wanted)
    {
        shown = &wanted;
        body->show(&wanted);
    }
};

class SharedBody : public ScreenTest {
protected:
    void didLaunch() override { registerUiModule(); }

    void SetUp() override
    {
        ScreenTest::SetUp();
        page = new TwoListsPage;
        window().setRootPage(page);
        settle();
    }

    void answer(const PageLoad<QString>& page, int count)
    {
        page.success(rowsOf(page.number, count));
        settle();
    }

    void pullUp()
    {
        page->list->scrollToBottom(false);
        drag({187, 500}, {187, 400});
    }

    TwoListsPage* page = nullptr;
};

TEST_F(SharedBody, EachListKeepsItsRowsAndPagingAcrossSwitches)
{
    page->first.refresh();
    answer(page->askedFirst.last(), 3);
    page->select(page->second);
    page->second.refresh();
    answer(page->askedSecond.last(), 2);
    EXPECT_TRUE(showsNow("第1页第2条"));
    EXPECT_FALSE(showsNow("第1页第3条"));
    page->list->scrollToBottom(false);
    EXPECT_TRUE(showsNow("全部加载完毕"));
    pullUp();
    EXPECT_EQ(page->askedSecond.size(), 1);

    page->select(page->first);
    EXPECT_TRUE(showsNow("第1页第3条"));
    EXPECT_FALSE(showsNow("全部加载完毕"));
    pullUp();
    ASSERT_EQ(page->askedFirst.size(), 2);
    EXPECT_EQ(page->askedFirst.last().number, 2);
    EXPECT_TRUE(page->askedSecond.size() == 1);

    // A pull refreshes only the list in sight.
    page->list->scrollToTop(false);
    answer(page->askedFirst.last(), 3);
    pullDown();
    EXPECT_EQ(page->askedFirst.last().number, 1);
    EXPECT_EQ(page->askedSecond.size(), 1);
}

TEST_F(SharedBody, AReplyForAListOutOfSightWaitsForItOrIsDroppedWhenOvertaken)
{
    page->first.refresh();
    answer(page->askedFirst.last(), 1);
    page->second.refresh();
    const auto overtaken = page->askedSecond.last();
    page->second.refresh();
    answer(page->askedSecond.last(), 2);
    EXPECT_TRUE(showsNow("第1页第1条"));
    EXPECT_FALSE(showsNow("第1页第2条"));

    page->askedSecond.last().success({"迟到的一条"});
    answer(overtaken, 3);
    page->select(page->second);
    EXPECT_EQ(page->second.items(), rowsOf(1, 2));
    EXPECT_TRUE(showsNow("第1页第2条"));

    page->second.refresh();
    page->select(page->first);
    answer(page->askedSecond.last(), 0);
    EXPECT_FALSE(showsNow("乙为空"));
    EXPECT_TRUE(showsNow("第1页第1条"));
    page->select(page->second);
    EXPECT_TRUE(showsNow("乙为空"));
}

TEST_F(SharedBody, ThePromptCoversAndFooterAreThoseOfTheListInSight)
{
    page->first.refresh();
    EXPECT_TRUE(showsNow("努力加载中..."));
    page->select(page->second);
    EXPECT_FALSE(showsNow("努力加载中..."));
    page->askedFirst.last().failure(RequestError::refusal("服务器繁忙"));
    settle();
    EXPECT_FALSE(showsNow("网络连接失败"));
    EXPECT_FALSE(showsNow("服务器繁忙"));
    page->second.refresh();
    answer(page->askedSecond.last(), 3);
    page->list->scrollToBottom(false);
    EXPECT_TRUE(showsNow("上拉加载更多"));

    page->select(page->first);
    EXPECT_TRUE(showsNow("服务器繁忙"));
    EXPECT_FALSE(showsNow("上拉加载更多"));
    tap("刷新重试");
    EXPECT_EQ(page->askedFirst.size(), 2);
    EXPECT_TRUE(page->askedSecond.size() == 1);
    answer(page->askedFirst.last(), 0);
    EXPECT_TRUE(showsNow("甲为空"));
    shot("shared-body-empty");

    page->select(page->second);
    EXPECT_FALSE(showsNow("甲为空"));
    EXPECT_FALSE(showsNow("服务器繁忙"));
    page->body->show(nullptr);
    EXPECT_FALSE(showsNow("上拉加载更多"));
    pullDown();
    EXPECT_EQ(page->askedFirst.size() + page->askedSecond.size(), 3);
}

TEST_F(PagedLists, AScrollViewKeepsOneHeaderAndOneFooterWhichAnswerTheLastCaller)
{
    open();
    int earlier = 0;
    int later = 0;
    auto* view = page->add<ListView>(Screen::BelowNavBar);
    RefreshHeader* header = addRefreshHeader(view, {&owner, [&] { ++earlier; }});
    FetchMoreFooter* footer = addFetchMoreFooter(view, {&owner, [&] { ++earlier; }});
    EXPECT_EQ(addRefreshHeader(view, {&owner, [&] { ++later; }}, RefreshLook::Arrow), header);
    EXPECT_EQ(addFetchMoreFooter(view, {&owner, [&] { ++later; }}, FetchMoreLook::Arrow), footer);
    header->beginRefreshing();
    footer->setContents(FetchMoreFooter::Contents::More);
    tap(rectOf("上拉加载更多").center().x(), rectOf("上拉加载更多").center().y());
    EXPECT_EQ(std::pair(earlier, later), std::pair(0, 2));
}

} // namespace
