// The card product list: two cards to a row, each tile reporting its card's place in the list.

#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "platform/scroll/ListView.h"
#include "points/records/ProductCell.h"
#include "points/records/ZVCreditsProductView.h"
#include "support/app/PageTest.h"

namespace {

QJsonArray cards(int count)
{
    QJsonArray list;
    for (int index = 0; index < count; ++index)
        list.append(QJsonObject{{"id", QString::number(900 + index)},
                                {"name", QString("卡%1").arg(index)},
                                {"score", 100},
                                {"img_simple_url", QString("http://points/%1").arg(index)},
                                {"money_img_simple_url", QString("http://money/%1").arg(index)}});
    return list;
}

QList<ProductInfo> productsOf(const QJsonArray& list)
{
    QList<ProductInfo> products;
    for (const QJsonValue& card : list)
        products.append(ProductInfo::from(card));
    return products;
}

/// The names and picture addresses that a row shows.
QStringList shownIn(const ProductCell& cell)
{
    QStringList names;
    QStringList pictures;
    for (QWidget* view : cell.findChildren<QWidget*>()) {
        if (!view->isVisibleTo(&cell))
            continue;
        if (auto* label = dynamic_cast<Label*>(view))
            names << label->text();
        else if (auto* picture = dynamic_cast<ImageView*>(view))
            pictures << picture->url();
    }
    return names + pictures;
}

using ProductList = PageTest;

TEST_F(ProductList, FiveCardsMakeThreeRowsAndEachTileReportsItsCard)
{
    sandbox.answer("goods_list.html", sandbox::ok(cards(5)));
    auto* page = push(new Page);
    auto* view = page->add<ZVCreditsProductView>(Screen::BelowNavBar, 0);
    QList<int> tapped;
    view->btnClick = {&owner, [&tapped](int index) { tapped << index; }};
    EXPECT_TRUE(shows("卡4"));
    EXPECT_EQ(view->m_tableView->rowCount(0), 3);
    EXPECT_EQ(sandbox.last("goods_list.html")["pay_type"], "score");
    EXPECT_EQ(sandbox.last("goods_list.html")["pro_type"], "01");
    EXPECT_EQ(sandbox.last("goods_list.html")["pagesize"], "100");
    shot("card-products");

    // The right tile of the second row is the fourth card; the third row has its left tile only.
    for (const QString name : {"卡3", "卡0", "卡4", "卡1"})
        tap(name);
    EXPECT_EQ(tapped, (QList<int>{3, 0, 4, 1}));
    QStringList names = texts().filter("卡");
    names.removeDuplicates();
    EXPECT_EQ(names.size(), 5);
}

TEST_F(ProductList, ARowShowsItsCardsPictureForItsKindAndHidesATileThatHasNone)
{
    const QList<ProductInfo> products = productsOf(cards(5));
    const struct {
        int type;
        int row;
        QStringList shown;
    } cases[] = {
        {0, 1, {"卡2", "卡3", "http://points/2", "http://points/3"}},
        {0, 2, {"卡4", "http://points/4"}},
        // A row used again for a full one shows its second tile again.
        {0, 0, {"卡0", "卡1", "http://points/0", "http://points/1"}},
        {1, 2, {"卡4", "http://money/4"}},
        {1, 1, {"卡2", "卡3", "http://money/2", "http://money/3"}},
    };
    ProductCell points({0, 0, Screen::Width, ProductCell::Height}, 0);
    ProductCell money({0, 0, Screen::Width, ProductCell::Height}, 1);
    for (const auto& each : cases) {
        ProductCell& cell = each.type == 0 ? points : money;
        cell.updateViewBydata(products, each.row);
        EXPECT_EQ(shownIn(cell), each.shown) << each.type << " " << each.row;
    }
}

TEST_F(ProductList, ACardsDetailHoldsTheBlocksOfItsDescription)
{
    const ZVProductDetailInfo detail = ZVProductDetailInfo::from(QJsonObject{
        {"id", "105"},
        {"name", "1小时加速卡"},
        {"score", 100},
        {"pro_desc", QJsonArray{QJsonObject{{"title", "使用说明"}, {"content", "连上医院WiFi时生效"}},
                                QJsonObject{{"title", "有效期"}}, QJsonObject{{"content", QJsonValue()}}}}});
    EXPECT_EQ(detail.product.productName, "1小时加速卡");
    EXPECT_EQ(detail.product.score, 100);
    ASSERT_EQ(detail.pro_desc.size(), 3);
    EXPECT_EQ(detail.pro_desc[0].title, "使用说明");
    EXPECT_EQ(detail.pro_desc[0].content, "连上医院WiFi时生效");
    EXPECT_EQ(detail.pro_desc[1].content, "");
    EXPECT_EQ(detail.pro_desc[2].title, "");

    for (const QJsonValue& none : {QJsonValue(), QJsonValue("使用说明"), QJsonValue(QJsonObject())})
        EXPECT_TRUE(ZVProductDetailInfo::from(QJsonObject{{"pro_desc", none}}).pro_desc.isEmpty());
}

} // namespace
