// One catalogue of speed-up cards: each card has one price wherever it is sold, what points bought is listed
// where exchanges are, and every order is numbered alike.

#include "platform/core/PendingWork.h"
#include "support/SandboxTest.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>

using namespace sandbox;

namespace {

class CardCatalogue : public SandboxTest {
protected:
    QJsonObject call(const QString& path, Pairs parameters = {})
    {
        parameters.emplaceBack("token", token);
        return sandbox.call("V2.0/" + path, parameters);
    }
    QJsonValue result(const QString& path, const Pairs& parameters = {})
    {
        const QJsonObject reply = call(path, parameters);
        EXPECT_EQ(text(reply["code"]), "0")
            << path.toStdString() << " " << text(reply["errorMsg"]).toStdString();
        return reply["result"];
    }

    /// The card shop's cards, paid for one way.
    QJsonArray shop(const QString& payType)
    {
        return result("score/goods_list.html", {{"pay_type", payType}, {"pageno", "1"}, {"pagesize", "100"}})
            .toArray();
    }

    /// The body of a page, as a browser receives it.
    QString page(const QString& address)
    {
        QNetworkReply* reply = network.get(QNetworkRequest(QUrl(address)));
        auto work = std::make_shared<std::optional<PendingWork>>(std::in_place);
        QObject::connect(reply, &QNetworkReply::finished, [work] { work->reset(); });
        settle();
        reply->deleteLater();
        return QString::fromUtf8(reply->readAll());
    }

    /// Logs the account in to the credits mall, and gives its home.
    QString mallHome() { return page(text(result("duiba/autologin.json"))); }

    /// Whether the number is that of an order made now.
    static bool isOrderNumber(const QString& number)
    {
        static const QRegularExpression form("^\\d{14}\\d{6}$");
        return form.match(number).hasMatch() && number.startsWith(Clock::now().toString("yyyyMMddHH"));
    }

    QNetworkAccessManager network;
    QString token;
};

TEST_F(CardCatalogue, EachCardHasOnePriceWhereverItIsSold)
{
    token = text(sandbox.addAccount()["token"]);
    const QJsonArray forPoints = shop("score");
    const QJsonArray forMoney = shop("money");
    ASSERT_FALSE(forPoints.isEmpty());
    ASSERT_FALSE(forMoney.isEmpty());
    const QJsonArray mall = result("scoreStore/findGoodsList.json", {{"type", "1"}}).toArray();
    EXPECT_EQ(mall.size(), forPoints.size() + forMoney.size());

    QSet<QString> names;
    for (const QJsonArray& kind : {forPoints, forMoney})
        for (const QJsonValue card : kind) {
            SCOPED_TRACE(text(card["name"]).toStdString());
            EXPECT_FALSE(names.contains(text(card["name"])));
            names << text(card["name"]);
            const bool byPoints = kind == forPoints;
            const QJsonObject goods = find(mall, "id", card["id"]);
            ASSERT_FALSE(goods.isEmpty());
            EXPECT_EQ(goods["name"], card["name"]);
            EXPECT_EQ(goods["type"].toInt(), byPoints ? 2 : 1);
            EXPECT_EQ(goods["score"].toInt(), byPoints ? card["score"].toInt() : 0);
            EXPECT_DOUBLE_EQ(goods["money"].toDouble(), byPoints ? 0 : text(card["money"]).toDouble());
            // Its one price is the one its pictures tell.
            const QString price = byPoints ? text(card["score"]) + "积分"
                                           : QString::number(text(card["money"]).toDouble()) + "元";
            EXPECT_TRUE(text(card["img_simple_url"]).contains("title=" + price + "&"));
            const QJsonObject detail =
                result("score/goods_detail.html", {{"id", text(card["id"])}}).toObject();
            EXPECT_EQ(detail["name"], card["name"]);
            EXPECT_FALSE(detail["pro_desc"].toArray().isEmpty());
        }
    for (const QJsonValue card : shop({}))
        EXPECT_TRUE(names.contains(text(card["name"])));
    // The cards that the levels give are cards of the catalogue.
    static const QRegularExpression card("张([^，]*?(加速卡|会员卡))");
    int given = 0;
    for (const QJsonValue level : result("level/getLevelRight").toArray())
        for (auto match = card.globalMatch(text(level["reward"])); match.hasNext(); ++given)
            EXPECT_TRUE(names.contains(match.next().captured(1))) << text(level["reward"]).toStdString();
    EXPECT_GT(given, 0);

    // The credits mall sells the cards that points buy, at their points.
    const QString home = mallHome();
    for (const QJsonValue card : forPoints)
        EXPECT_TRUE(
            home.contains(QString("%1</a></p><p>%2积分").arg(text(card["name"]), text(card["score"]))))
            << home.toStdString();
    for (const QJsonValue card : forMoney)
        EXPECT_FALSE(home.contains(text(card["name"])));
}

TEST_F(CardCatalogue, ACardIsBoughtOnlyAtItsPriceAndOnlyInItsWay)
{
    token = text(sandbox.addAccount("13700137000")["token"]);
    const QJsonObject forPoints = shop("score").first().toObject();
    const QJsonObject forMoney = shop("money").first().toObject();
    const QString price = text(forMoney["money"]);
    const struct {
        QString path;
        Pairs parameters;
        QString refusal;
    } cases[] = {
        {"score/create_order_nouse.html",
         {{"score_goods_id", text(forPoints["id"])}, {"quantity", "1"}, {"order_money", "0.00"}},
         "这种卡只能用积分兑换"},
        {"score/create_order_nouse.html",
         {{"score_goods_id", text(forMoney["id"])}, {"quantity", "2"}, {"order_money", price}},
         "订单金额有误，请刷新后重试"},
        {"score/create_order_nouse.html",
         {{"score_goods_id", text(forMoney["id"])}, {"quantity", "0"}, {"order_money", "0.00"}},
         "购买数量有误"},
        {"score/score_exchange_nouse.html", {{"goods_id", text(forMoney["id"])}}, "这种卡不能用积分兑换"},
        {"score/score_exchange_nouse.html", {{"goods_id", "0"}}, "没有这种卡"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.refusal.toStdString());
        const QJsonObject reply = call(each.path, each.parameters);
        EXPECT_NE(text(reply["code"]), "0");
        EXPECT_EQ(reply["errorMsg"], each.refusal);
    }
    EXPECT_EQ(result("user/user_get_score.html").toInt(), 500);
    EXPECT_TRUE(result("user/get_my_goods").toArray().isEmpty());

    const QString order = text(result("score/create_order_nouse.html",
                                      {{"score_goods_id", text(forMoney["id"])},
                                       {"quantity", "2"},
                                       {"order_money", QString::number(2 * price.toDouble(), 'f', 2)}}));
    EXPECT_TRUE(isOrderNumber(order)) << order.toStdString();
}

TEST_F(CardCatalogue, WhatPointsBoughtIsListedWhereExchangesAreAndNumberedAlike)
{
    token = text(sandbox.addAccount("13700137000")["token"]);
    const QJsonObject card = shop("score").first().toObject();
    const int points = card["score"].toInt();

    // In the card shop, in the mall and in the credits mall.
    const QJsonObject exchanged =
        result("score/score_exchange_nouse.html", {{"goods_id", text(card["id"])}}).toObject();
    const QJsonObject mallOrder =
        result("scoreStore/convert_success.json", {{"goods_id", text(card["id"])}, {"quantity", "1"}})
            .toObject();
    ASSERT_TRUE(mallHome().contains("可用积分"));
    const QString item = page(sandbox.otherAddress() + "/credits/item?id=" + text(card["id"]));
    const QRegularExpression exchangeLink("href=\"([^\"]*exchange\\?[^\"]*)\"");
    const auto link = exchangeLink.match(item);
    ASSERT_TRUE(link.hasMatch()) << item.toStdString();
    EXPECT_TRUE(page(QString(link.captured(1)).replace("&amp;", "&")).contains("兑换成功"));

    const QJsonArray owned = result("user/get_my_goods").toArray();
    ASSERT_EQ(owned.size(), 3);
    QStringList numbers;
    for (const QJsonValue row : owned) {
        EXPECT_EQ(row["score_goods_name"], card["name"]);
        EXPECT_EQ(text(row["order_type"]), "score");
        EXPECT_EQ(row["score_goods_score"].toInt(), points);
        EXPECT_EQ(text(row["order_status"]), "1");
        EXPECT_TRUE(isOrderNumber(text(row["order_id"]))) << text(row["order_id"]).toStdString();
        numbers << text(row["order_id"]);
    }
    EXPECT_TRUE(numbers.contains(text(exchanged["order_id"])));
    EXPECT_TRUE(numbers.contains(text(mallOrder["orderDTO"]["order_id"])));

    const QJsonArray ledger = result("user/user_score_detail_list.html", {{"score_type", "B"}}).toArray();
    ASSERT_EQ(ledger.size(), 3);
    for (const QJsonValue row : ledger) {
        EXPECT_EQ(row["source_name"], card["name"]);
        EXPECT_EQ(text(row["score"]).toInt(), points);
    }
    EXPECT_EQ(result("user/user_get_score.html").toInt(), 500 - 3 * points);
}

TEST_F(CardCatalogue, TheSampleAccountsExchangesAreItsOrdersAndCards)
{
    token = text(sandbox.addAccount()["token"]);
    QJsonArray bought = result("user/get_my_goods").toArray();
    for (const QJsonValue order :
         result("scoreStore/myOrderList.json", {{"type", "1"}, {"pageNo", "1"}, {"pageSize", "100"}})
             .toArray())
        bought.append(QJsonObject{{"score_goods_name", order["name"]},
                                  {"score_goods_score", text(order["order_score"]).toInt()},
                                  {"order_type", order["type"].toInt() == 2 ? "score" : "money"},
                                  {"order_id", order["order_id"]}});

    // Every exchange of goods in the ledger is an order or a card, at the same points.
    int goodsExchanges = 0;
    for (const QJsonValue row :
         result("user/user_score_detail_list.html", {{"score_type", "B"}, {"pagesize", "100"}}).toArray()) {
        if (text(row["source_img"]).isEmpty())
            continue;
        ++goodsExchanges;
        SCOPED_TRACE(text(row["source_name"]).toStdString());
        const auto matches = [&row](const QJsonValue& order) {
            return order["score_goods_name"] == row["source_name"] && order["order_type"] == "score"
                   && order["score_goods_score"].toInt() == text(row["score"]).toInt();
        };
        const auto found = std::ranges::find_if(bought, matches);
        ASSERT_NE(found, bought.end());
        bought.removeAt(int(found - bought.begin()));
    }
    EXPECT_EQ(goodsExchanges, 3);
    // What is left was bought with money: the card that the health money paid for.
    ASSERT_EQ(bought.size(), 1);
    EXPECT_EQ(bought.at(0)["order_money"], "2.00");
    EXPECT_EQ(bought.at(0)["score_goods_name"], "2小时加速卡");
    for (const QJsonValue flow :
         result("task/myAccountFlowList.json", {{"click_type", "2"}, {"pageNo", "0"}, {"pageSize", "100"}})
             .toArray())
        if (text(flow["title"]).contains("加速卡"))
            EXPECT_EQ(text(flow["moneyStr"]), "-2.00");
}

} // namespace
