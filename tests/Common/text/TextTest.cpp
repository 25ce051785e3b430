#include "Common/text/Encodings.h"
#include "Common/text/Escaping.h"
#include "Common/text/IdentityNumber.h"
#include "Common/text/Measuring.h"
#include "Common/text/Pinyin.h"
#include "Common/text/Quantities.h"
#include "Common/text/TextTools.h"
#include "Common/text/Validation.h"
#include "support/ScreenTest.h"

namespace {

using namespace PublicConfig;
using Measuring = ScreenTest;

void expectTexts(std::initializer_list<std::pair<QString, QString>> actualAndExpected)
{
    for (const auto& [actual, expected] : actualAndExpected)
        EXPECT_EQ(actual, expected);
}

TEST(Validation, AcceptsAndRejects)
{
    const struct {
        bool (*check)(const QString&);
        QStringList accepted;
        QStringList rejected;
    } cases[] = {
        {isMobileNumber, {"13800138000"}, {"", "1380013800", "23800138000", "13800138000\n", "138001380001"}},
        {isValidateEmail, {"li.na+1@example.com.cn"}, {"li@example", "li@example.museum", " li@example.com"}},
        {isNumber, {"", "007"}, {"1.5", "-1", "１"}},
        {checkIdentityCardNo,
         {"11010519491231002X", "11010519491231002x", "010105194912310026"},
         {"110105194912310021", "110105491231002", "+10105194912310026", " 10105194912310026"}},
        {stringContainsEmoji, {"好😀", "©", "1\u20E3", "\u2764\uFE0F"}, {"", "健康，abc 123"}},
        {validateNickName, {"小王_a-1"}, {"", "小 王", "a!"}},
        {isAllNumber, {"", "12 34", "１２"}, {"12a34", "1 2 3"}},
        {validateMobile, {"13800138000"}, {"1380013800", "1380013800x"}},
    };
    for (const auto& each : cases) {
        for (const QString& text : each.accepted)
            EXPECT_TRUE(each.check(text)) << text.toStdString();
        for (const QString& text : each.rejected)
            EXPECT_FALSE(each.check(text)) << text.toStdString();
    }
}

TEST(IdentityNumber, GivesBirthdayAndSex)
{
    EXPECT_EQ(birthdayFromIDNumber("110105850315002"), QDate(1985, 3, 15).startOfDay());
    EXPECT_EQ(birthdayFromIDNumber("11010519491231002X"), QDate(1949, 12, 31).startOfDay());
    EXPECT_FALSE(birthdayFromIDNumber("1101058503150021").isValid());
    expectTexts({{genderFromIDNumber("11010519491231002X"), "F"},
                 {genderFromIDNumber("110105194912310011"), "M"},
                 {genderFromIDNumber(""), "F"}});
}

TEST(IdentityNumber, IsShownWithOnlyItsEndsKept)
{
    expectTexts({{maskedIDNumber("11010519491231002X"), "1101**********002X"},
                 {maskedIDNumber("110105850315002"), "1101*******5002"},
                 {maskedIDNumber("110105851"), "1101*5851"},
                 {maskedIDNumber("11010585"), "11010585"},
                 {maskedIDNumber(""), ""}});
}

TEST(PhoneEntry, GroupsTheDigitsAndKeepsTheCursorInPlace)
{
    const std::tuple<QString, int, QString, int> cases[] = {{"13812345678", 5, "138 1234 5678", 6},
                                                            {"13812345678", 11, "138 1234 5678", 13},
                                                            {"138", 3, "138", 3},
                                                            {"1381", 3, "138 1", 3},
                                                            {"138 x1234 5", 5, "138 1234 5", 3}};
    for (auto [typed, cursor, shown, shownCursor] : cases) {
        const QString digits = removeNonDigits(typed, cursor);
        EXPECT_EQ(insertSpacesEveryFourDigitsIntoString(digits, cursor), shown);
        EXPECT_EQ(cursor, shownCursor) << typed.toStdString();
    }
}

TEST(TextTools, SearchAndRemove)
{
    EXPECT_EQ(getrangeBy("高血压高血压", "血压"), (TextSpan{1, 2}));
    EXPECT_FALSE(getrangeBy("高血压", ""));
    EXPECT_FALSE(containsString("text", ""));
    EXPECT_EQ(replace("<b>热</b>门", "<[^>]*>"), "热门");
    EXPECT_FALSE(replace("text", "("));
}

TEST(TextTools, VersionsCompareByNumber)
{
    const std::tuple<QString, QString, int> cases[] = {{"1.10", "1.9", 1},
                                                       {"2.0", "2", 0},
                                                       {"2.0.1", "2.0", 1},
                                                       {"1.02", "1.2", 0},
                                                       {"1.2b9", "1.2b10", -1}};
    for (const auto& [version, other, order] : cases) {
        EXPECT_EQ(compareToVersionString(version, other), order) << version.toStdString();
        EXPECT_EQ(compareToVersionString(other, version), -order) << version.toStdString();
    }
}

TEST(Escaping, EachFormEscapesItsOwnSet)
{
    expectTexts({
        {encodeAsURIComponent("a_-. ~医"), "a_-%2E%20%7E%E5%8C%BB"},
        {CustomMethod::URL_ENCODE("a b/%"), "a b%2F%25"},
        {CustomMethod::URLENCODEOTHER("a b/%"), "a%20b%2F%25"},
        {CustomMethod::GBKENCODE("中 a"), "%D6%D0%20a"},
        {URLDecodedString("%E5%8C%BB院+100% ok").value(), "医院+100% ok"},
        {escapeHTML("<a href=\"x\">'&"), "&lt;a href=&quot;x&quot;&gt;'&amp;"},
        {unescapeHTML("&amp;lt; &lt;&quot;&gt; &nbsp;"), "&lt; <\"> &nbsp;"},
    });
    EXPECT_FALSE(URLDecodedString("%D6%D0"));
}

TEST(Escaping, QueryPairs)
{
    EXPECT_EQ(getDicBy("a=1&&b=%E5%8C%BB;bare&c=1=2&a=2&e="),
              (QMap<QString, QString>{{"a", "2"}, {"b", "医"}, {"e", ""}}));
}

TEST(Encodings, Base64AndHex)
{
    expectTexts({
        {base64encode("医a"), "5Yy7YQ=="},
        {base64Encoding("abcdefghijkl", 7), "YWJjZGVm\nZ2hpamts\n"},
        {base64Encoding("abcdefg", 8), "YWJjZGVm\nZw=="},
        {newStringInBase64FromData("a"), "YQ"},
        {dataWithBase64EncodedString("YW\nJ j"), "abc"},
        {dataWithBase64EncodedString("YWJjZA==YWJj"), "abcd"},
        {dataWithBase64EncodedString("YWJjZA"), "abc"},
        {dataWithBase64EncodedString("YWJj中"), ""},
        {convertDataToHexStr(convertHexStrToData("aBC")), "0ABC"},
    });
    EXPECT_EQ(hexConvertString("fF", 16), 255);
    EXPECT_EQ(getStrlengthToIntStrtemp("健康ab😀"), 10);
}

TEST(Pinyin, Initials)
{
    EXPECT_EQ(spellInitials(" 一丁七万上中人京北医啊国海院龥A1 "), "ydqwszrjbyaghyyA1");
}

TEST(Pinyin, SearchFindsByTextOrInitialsAndFlagsEveryElement)
{
    struct City {
        QString name;
        bool found = true;
    };
    QList<City> cities{{"北京"}, {"Beijing"}, {"XBJ"}, {" "}};
    EXPECT_EQ(getSearchContentList(cities, "", &City::name, &City::found).size(), 4);
    EXPECT_TRUE(cities[1].found);

    const auto found = getSearchContentList(cities, "Bj", &City::name, &City::found);
    ASSERT_EQ(found.size(), 2);
    expectTexts({{found[0].name, "北京"}, {found[1].name, "XBJ"}});
    EXPECT_FALSE(cities[1].found);
}

TEST(Quantities, ChangeUnitAtTheirBounds)
{
    using namespace ZVDataFormateTool;
    using namespace PublicMethod;
    expectTexts({
        {sizeFormat(1023), "1023K"},
        {sizeFormat(1024), "1.0M"},
        {sizeFormat(1048576), "1.00G"},
        {timeFormat(0.5), "小于1秒"},
        {timeFormat(59), "59秒"},
        {timeFormat(120), "2分钟"},
        {timeFormat(5400), "1.5小时"},
        {countFormat(9999), "9999"},
        {countFormat(25000), "2万"},
        {countFormat(100000000), "1亿"},
        {speedFormat(512), "512K/S"},
        {speedFormat(1536), "1.50M/S"},
        {distanceStrFromDistance(1000), "1000m"},
        {distanceStrFromDistance(1500, "距离"), "距离1.5km"},
        {convertSecond2HourMinuteSecond(59999), "00:59"},
        {convertSecond2HourMinuteSecond(3723000), "01:02:03"},
        {timeConversionBySecond(0), "1秒"},
        {timeConversionBySecond(60), "1分钟"},
        {timeConversionBySecond(61), "1分1秒"},
        {timeConversionBySecond(3659), "1小时"},
        {timeConversionBySecond(3660), "1小时1分"},
        {timeConversion(20480, true), "10秒"},
        {timeConversion(20480, false), "51秒"},
    });
    EXPECT_EQ(timeConversion2(125), (MinutesAndSeconds{2, 5}));
    EXPECT_EQ(timeConversion2(-3), (MinutesAndSeconds{0, 1}));
}

TEST_F(Measuring, TextWrapsWithinItsBounds)
{
    const QString threeLines(25, u'医');
    EXPECT_EQ(getLabelHeight(threeLines, 10, 101), 36);
    EXPECT_EQ(getLabelHeightHasDefaultSpaceDesString(threeLines, 10, 101), 46);
    EXPECT_EQ(getLabelHeight(threeLines.repeated(100), 10, 101), 1000);
    EXPECT_EQ(autoLabelSize("医院", {100, 100}, 10, 2), QSizeF(20, 24));
    EXPECT_EQ(autoLabelHeight(threeLines, {101, 24}, 10), 24);
}

} // namespace
