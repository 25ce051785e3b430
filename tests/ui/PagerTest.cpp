#include "ui/lists/Pager.h"

#include <gtest/gtest.h>

namespace {

TEST(Pager, AdvancesOnlyOnSuccessAndDropsSupersededReplies)
{
    Pager<int> pager({.pageSize = 2, .firstPage = 0, .firstCursor = "none"});
    pager.cursorOf = [](int id) { return QString::number(id); };
    EXPECT_FALSE(pager.askNext());

    const PageRequest first = pager.askFirst();
    EXPECT_EQ(std::tuple(first.number, first.cursor), std::tuple(0, "none"));
    EXPECT_TRUE(pager.succeed(first, {7, 8}));
    EXPECT_FALSE(pager.succeed(first, {7, 8}));

    EXPECT_TRUE(pager.fail(pager.askNext().value()));
    const PageRequest second = pager.askNext().value();
    EXPECT_EQ(std::tuple(second.number, second.offset, second.cursor), std::tuple(1, 2, "8"));
    EXPECT_FALSE(pager.askNext());

    const PageRequest refresh = pager.askFirst();
    EXPECT_FALSE(pager.succeed(second, {9, 10}));
    EXPECT_FALSE(pager.fail(second));
    EXPECT_TRUE(pager.fail(refresh));
    EXPECT_EQ(pager.items, QList<int>({7, 8}));
    EXPECT_EQ(pager.askNext().value().number, 1);
}

TEST(Pager, EndsByItsRule)
{
    const struct {
        ListEnd end;
        QList<int> page;
        std::optional<int> total;
        bool more;
    } cases[] = {
        {ListEnd::ShortPage, {1, 2}, {}, true},
        {ListEnd::ShortPage, {1}, {}, false},
        {ListEnd::EmptyPage, {1}, {}, true},
        {ListEnd::EmptyPage, {}, {}, false},
        {ListEnd::Total, {1}, 2, true},
        {ListEnd::Total, {1, 2}, 2, false},
        {ListEnd::Total, {}, 9, false},
        {ListEnd::Total, {1}, {}, false},
        {ListEnd::SinglePage, {1, 2}, {}, false},
        {ListEnd::ShortFirstPage, {1}, {}, false},
        {ListEnd::ShortFirstPage, {1, 2}, {}, true},
        {ListEnd::ShortNonEmptyPage, {1}, {}, false},
        {ListEnd::ShortNonEmptyPage, {}, {}, true},
        {ListEnd::ShortNonEmptyPage, {1, 2}, {}, true},
    };
    for (const auto& each : cases) {
        Pager<int> pager({.pageSize = 2, .end = each.end});
        pager.succeed(pager.askFirst(), each.page, each.total);
        EXPECT_EQ(pager.hasMore(), each.more) << "case " << &each - cases;
    }
}

TEST(Pager, EndsALaterPageByItsRule)
{
    const struct {
        ListEnd end;
        QList<int> page;
        bool more;
    } cases[] = {
        {ListEnd::ShortPage, {3}, false},       {ListEnd::EmptyPage, {3}, true},
        {ListEnd::ShortFirstPage, {3}, true},   {ListEnd::ShortFirstPage, {}, false},
        {ListEnd::Total, {3}, false},           {ListEnd::ShortNonEmptyPage, {3}, false},
        {ListEnd::ShortNonEmptyPage, {}, true},
    };
    for (const auto& each : cases) {
        Pager<int> pager({.pageSize = 2, .end = each.end});
        pager.succeed(pager.askFirst(), {1, 2}, 9);
        pager.succeed(pager.askNext().value(), each.page);
        EXPECT_EQ(pager.hasMore(), each.more) << "case " << &each - cases;
    }
}

} // namespace
