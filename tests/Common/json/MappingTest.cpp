#include "Common/json/Mapping.h"
#include "Common/json/ServerValues.h"
#include "support/Printing.h"

#include <gtest/gtest.h>

namespace {

struct Product : UQBaseReflectModel<Product> {
    QString name = "unnamed";
    QString serial;
    int count = 7;
    bool free = false;
    QJsonArray tags{"kept"};

    static Properties<Product> properties()
    {
        return {{"name", &Product::name},
                {"serial", &Product::serial},
                {"count", &Product::count},
                {"free", &Product::free},
                {"tags", &Product::tags}};
    }
};

struct Film : Product {
    using Superclass = Product;
    double score = 0;

    static Properties<Film> properties() { return {{"score", &Film::score}}; }
};

TEST(Mapping, ConvertsWhatFitsAndLeavesTheRest)
{
    const auto product =
        Product::from(parseJson(R"({"name":null,"serial":5,"count":"12","free":"1","tags":{},"extra":1})"));
    EXPECT_EQ(product.name, "unnamed");
    EXPECT_EQ(product.serial, "5");
    EXPECT_EQ(product.count, 12);
    EXPECT_TRUE(product.free);
    EXPECT_EQ(product.tags, QJsonArray{"kept"});
    EXPECT_EQ(Product::from("no object").count, 7);
}

TEST(Mapping, RenamesKeysAndReachesBasesOnlyWhenAsked)
{
    const QJsonValue json = parseJson(R"({"title":"电影","name":"other","serial":"A1","score":8.5})");
    EXPECT_EQ(objectFromJsonDic<Film>(json).serial, "");

    const auto film = objectFromJsonDic<Film>(json, {{"name", "title"}, {"serial", ""}}, 1);
    EXPECT_EQ(film.name, "电影");
    EXPECT_EQ(film.serial, "A1");
    EXPECT_EQ(film.score, 8.5);
}

TEST(Mapping, ListsKeepOnlyTheElementsThatFit)
{
    const QJsonValue list = parseJson(R"([1, {"count":2}, "3.5", "text", [], null])");
    EXPECT_EQ(objectArrayFromJsonArray<QString>(list), (QStringList{"3.5", "text"}));
    EXPECT_EQ(objectArrayFromJsonArray<double>(list), (QList<double>{1, 3.5}));
    EXPECT_EQ(objectArrayFromJsonArray<QJsonArray>(list).size(), 1);
    EXPECT_EQ(objectArrayFromJsonArray<QJsonObject>(list).size(), 1);
    EXPECT_TRUE(objectArrayFromJsonArray<Product>(QJsonValue::Null).isEmpty());

    const auto products = objectArrayFromJsonArray<Product>(list);
    ASSERT_EQ(products.size(), 1);
    EXPECT_EQ(products[0].count, 2);
}

TEST(ServerValues, NullReadsAsZeroOrAsNothing)
{
    using namespace PublicMethod;
    EXPECT_EQ(serverDataHandleWith(QJsonValue::Null), "0");
    EXPECT_EQ(serverDataHandleWith("0.00"), "0");
    EXPECT_EQ(serverDataHandleWith("0.0"), "0.0");
    EXPECT_EQ(serverStringDataHandleWith(QJsonValue::Null), "");
    EXPECT_EQ(serverIntDataHandleWith(QJsonValue::Null), 0);
    EXPECT_EQ(serverIntDataHandleWith("42"), 42);
}

} // namespace
