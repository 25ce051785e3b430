#include "platform/scroll/ListView.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/scroll/GridView.h"
#include "support/ScreenTest.h"

namespace {

QStringList numbered(int count)
{
    QStringList names;
    for (int number = 0; number < count; ++number)
        names << QString("第%1行").arg(number);
    return names;
}

class Lists : public ScreenTest {
protected:
    template <class T, class... Args>
    T* addBound(Args... args)
    {
        window().setRootPage(new Page);
        T* view = window().rootPage()->add<T>(Screen::BelowNavBar, args...);
        view->template bind<Label>(names, &Label::setText,
                                   {&owner, [this](const QString& name) { chosen << name; }});
        return view;
    }

    QStringList names = numbered(100);
    QStringList chosen;
};

TEST_F(Lists, TenThousandRowsMakeNoMoreWidgetsThanAHundred)
{
    const auto widgetsFor = [this](int count) {
        names = numbered(count);
        auto* list = addBound<ListView>();
        settle();
        drag({100, 500}, {100, 100});
        list->scrollToRow({.row = count - 1});
        settle();
        tap(names.last());
        return list->findChildren<QWidget*>().size();
    };
    const auto few = widgetsFor(100);
    EXPECT_LE(widgetsFor(10'000), few);
    EXPECT_LT(few, 60);
    EXPECT_EQ(chosen, QStringList({"第99行", "第9999行"}));
}

TEST_F(Lists, RowsThatLeftTheDataAreNeitherFilledNorReported)
{
    auto* list = addBound<ListView>();
    settle();
    names = numbered(2);
    tap(rectOf("第5行").center().x(), rectOf("第5行").center().y());
    drag({100, 600}, {100, 100});
    EXPECT_TRUE(chosen.isEmpty());

    list->reloadData();
    EXPECT_EQ(list->visibleRows(), QList<RowIndex>({{0, 0}, {0, 1}}));
    EXPECT_EQ(list->contentOffset().y(), 0);
}

TEST_F(Lists, ARowSwipedAcrossIsNotChosenThoughAButtonSlidOverStillIs)
{
    addBound<ListView>();
    settle();
    const int row = rectOf("第2行").center().y();
    drag({300, row}, {60, row});
    settle();
    EXPECT_TRUE(chosen.isEmpty());
    tap("第2行");
    EXPECT_EQ(chosen, QStringList{"第2行"});

    auto* button = window().rootPage()->add<Button>({20, 600, 335, 44}, "保存");
    button->setOnTap({&owner, [this] { chosen << "保存"; }});
    drag({40, 620}, {300, 620});
    EXPECT_EQ(chosen, QStringList({"第2行", "保存"}));
}

TEST_F(Lists, HeadersStickAndTheIndexJumps)
{
    auto* list = addBound<ListView>();
    const QStringList letters{"A", "B", "C"};
    list->sectionCount = [] { return 3; };
    list->titleFor = [&](int section) { return letters[section] + "组"; };
    list->indexTitles = [&] { return letters; };
    auto* banner = list->setHeaderView(new View({0, 0, 375, 50}));
    settle();
    EXPECT_EQ(list->frameOfRow({0, 0}).top(), 50 + ListView::TitleHeight);
    banner->setHeight(80);
    settle();
    EXPECT_EQ(list->frameOfRow({0, 0}).top(), 80 + ListView::TitleHeight);

    tap("B");
    drag({100, 500}, {100, 200});
    shot("list-sections");
    EXPECT_EQ(rectOf("B组").top(), Screen::NavBarHeight);
    EXPECT_FALSE(showsNow("A组"));
}

TEST_F(Lists, KeptRowsSurviveLeavingTheScreen)
{
    auto* list = addBound<ListView>();
    auto* first = list->keep<Label>({0, 0, 375, 100}, "甲");
    list->setKeptRows({first, list->keep<Label>({0, 0, 375, 2000}, "乙")});
    list->scrollToBottom(false);
    EXPECT_FALSE(first->isVisible());
    list->scrollToTop(false);
    EXPECT_EQ(list->cellAt({0, 0}), first);
    EXPECT_TRUE(showsNow("甲"));
}

TEST_F(Lists, RowsAreDeletedBySwipeAndInEditingMode)
{
    auto* list = addBound<ListView>();
    list->canDelete = [](RowIndex index) { return index.row > 0; };
    list->onDelete = {&owner, [&](RowIndex index) {
                          names.removeAt(index.row);
                          list->removeRow(index);
                      }};
    settle();
    const auto swipe = [&](int row) { drag({300, 86 + 44 * row}, {150, 86 + 44 * row}); };
    swipe(0);
    EXPECT_FALSE(showsNow("删除"));
    chosen.clear();

    swipe(3);
    tap("第5行");
    EXPECT_FALSE(showsNow("删除"));
    EXPECT_TRUE(chosen.isEmpty());

    swipe(2);
    tap("删除");
    EXPECT_EQ(rectOf("第3行").top(), 64 + 2 * 44);

    list->setEditing(true);
    settle();
    tap(25, 86 + 44);
    shot("list-editing");
    tap("删除");
    EXPECT_EQ(names.first(3), QStringList({"第0行", "第3行", "第4行"}));
}

TEST_F(Lists, GridsFlowIntoLinesAlongEitherAxis)
{
    names = numbered(5);
    auto* grid = addBound<GridView>();
    grid->itemSize = {100, 80};
    grid->lineSpacing = 10;
    grid->sectionInset = {.top = 5, .left = 15, .right = 20};
    grid->headerHeightFor = [](int) { return 30; };
    settle();
    EXPECT_EQ(grid->frameOfRow({0, 2}), Frame(255, 35, 100, 80));
    EXPECT_EQ(grid->frameOfRow({0, 4}), Frame(135, 125, 100, 80));

    auto* strip = addBound<GridView>(Qt::Horizontal);
    strip->setHeight(80);
    strip->itemSize = {150, 80};
    settle();
    drag({350, 100}, {50, 100});
    EXPECT_EQ(strip->visibleRows(), QList<RowIndex>({{0, 2}, {0, 3}, {0, 4}}));
    tap("第3行");
    EXPECT_EQ(chosen, QStringList{"第3行"});
}

} // namespace
