#include "Common/json/Readers.h"
#include "Common/text/Quantities.h"

#include "Common/json/UQCommonBaseModel.h"
#include "support/Printing.h"

#include <gtest/gtest.h>

namespace {

/// {"k": <json>}
QJsonValue holding(const QByteArray& json)
{
    return parseJson("{\"k\":" + json + '}');
}

TEST(Readers, EachKindOfValueReadsAsTextNumberAndFlag)
{
    const struct {
        QByteArray json;
        QString text;
        int number;
        bool flag;
    } cases[] = {
        {"null", "", 0, false},
        {"true", "1", 1, true},
        {"12", "12", 12, true},
        {"-2.5", "-2.5", -2, true},
        {"1e6", "1000000", 1000000, true},
        {"9007199254740993", "9007199254740993", INT_MAX, true},
        {R"(" 12abc")", " 12abc", 12, true},
        {R"("abc")", "abc", 0, false},
        {R"("007")", "007", 7, true},
        {R"("0.9")", "0.9", 0, false},
        {R"("yes")", "yes", 0, true},
        {R"("-99999999999999999999")", "-99999999999999999999", INT_MIN, true},
        {"[1]", "[1]", 0, false},
    };
    for (const auto& [json, text, number, flag] : cases) {
        SCOPED_TRACE(json.constData());
        EXPECT_EQ(UQstringForKey(holding(json), "k"), text);
        EXPECT_EQ(intForKey(holding(json), "k"), number);
        EXPECT_EQ(boolForKey(holding(json), "k"), flag);
    }
}

TEST(Readers, MoneyIsRoundedToCents)
{
    EXPECT_EQ(centsOf(19.99), 1999);
    EXPECT_EQ(centsOf("0.29元"), 29);
    EXPECT_EQ(centsOf("1e999"), 0);
}

TEST(Readers, APriceDropsWhatLiesBeyondTheCentAndAChargeRefusesIt)
{
    struct Case {
        QJsonValue value;
        std::optional<qint64> price;
        /// What may be charged: the price without a fraction of a cent.
        std::optional<qint64> charged;
    };
    const Case cases[] = {
        {19.99, 1999, 1999},
        {0.29, 29, 29},
        {"12", 1200, 1200},
        {" 12.5 ", 1250, 1250},
        {".5", 50, 50},
        {"0", 0, 0},
        {"007.10", 710, 710},
        {"12.3400", 1234, 1234},
        {"1.239", 123, std::nullopt},
        {12.345, 1234, std::nullopt},
        {"0.005", 0, std::nullopt},
        {"999999999.99", 99999999999, 99999999999},
        {-3, std::nullopt, std::nullopt},
        {"-11", std::nullopt, std::nullopt},
        {"NaN", std::nullopt, std::nullopt},
        {"1e+23", std::nullopt, std::nullopt},
        {1e23, std::nullopt, std::nullopt},
        {"¥199.00", std::nullopt, std::nullopt},
        {".", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {true, std::nullopt, std::nullopt},
        {QJsonValue(), std::nullopt, std::nullopt},
        {"1000000000", std::nullopt, std::nullopt},
        {1e9, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(priceCentsOf(c.value), c.price) << textOf(c.value).toStdString();
        EXPECT_EQ(centsOfAmount(c.value), c.charged) << textOf(c.value).toStdString();
    }
    EXPECT_EQ(priceText(priceCentsOf("-3")), "--");
    EXPECT_EQ(priceText(priceCentsOf(8)), "8.00");
}

TEST(Readers, PointsAreAWholeCountOrNone)
{
    EXPECT_EQ(pointsOf(501), 501);
    EXPECT_EQ(pointsOf("300"), 300);
    for (const QJsonValue& absurd : {QJsonValue(-501), QJsonValue("-501"), QJsonValue(1e23),
                                     QJsonValue("1e+23"), QJsonValue(2.5), QJsonValue("NaN"), QJsonValue()})
        EXPECT_EQ(pointsOf(absurd), std::nullopt) << textOf(absurd).toStdString();
    EXPECT_EQ(pointsText(pointsOf("-501")), "--");
}

TEST(Readers, DefaultsServeForMissingAndUnfittingValues)
{
    for (const QJsonValue& reply : {holding("null"), QJsonValue("text"), parseJson("[1]"), parseJson("{")}) {
        EXPECT_EQ(numberUQstringForKey(reply, "k"), "0");
        EXPECT_EQ(getIntValueForKey(reply, "k", 5), 5);
        EXPECT_TRUE(objectForTreeStyleKey(reply, "k/a/b").isUndefined());
    }
    EXPECT_EQ(UQstringForKey(holding(R"("")"), "k", "default"), "");
    EXPECT_EQ(getStringValueForKey(holding("7"), "k", "default"), "default");
    EXPECT_EQ(getIntValueForKey(holding(R"("abc")"), "k", 5), 0);
    EXPECT_TRUE(arrayObjectForKey(holding(R"("text")"), "k").isEmpty());
    EXPECT_EQ(objectForTreeStyleKey(holding(R"({"a":{"b":3}})"), "k/a/b"), 3);
}

TEST(Readers, TimesKeepTheirZone)
{
    for (const char* text : {R"("Fri Jul 14 10:40:00 +0800 2017")", R"("Thu, 13 Jul 2017 23:10:00 -0330")",
                             R"("Fri, 14 Jul 2017 02:40:00 GMT")"})
        EXPECT_EQ(getTimeValueForKey(holding(text), "k"), 1'500'000'000) << text;
    EXPECT_EQ(getTimeValueForKey(holding(R"("yesterday")"), "k", -1), -1);
    EXPECT_EQ(getDateValueForKey(holding("1500000000000"), "k"), QDateTime({2017, 7, 14}, {2, 40}, Qt::UTC));
}

TEST(Envelope, OnlyACodeOfZeroIsSuccess)
{
    const std::pair<const char*, bool> cases[] = {
        {R"({"code":0})", true},     {R"({"code":"0"})", true},   {R"({"code":"00"})", false},
        {R"({"code":"no"})", false}, {R"({"code":null})", false}, {"[]", false},
    };
    for (const auto& [json, success] : cases) {
        EXPECT_EQ(isSuccess(parseJson(json)), success) << json;
        EXPECT_EQ(UQCommonBaseModel(parseJson(json)).isRequestEffectiveCode(), success) << json;
    }
    EXPECT_TRUE(UQCommonBaseModel(parseJson(R"({"result":null})")).result.isUndefined());
}

} // namespace
