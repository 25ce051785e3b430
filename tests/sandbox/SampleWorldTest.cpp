// The sample world agrees with itself: what one page says, another does not deny.

#include "platform/core/PendingWork.h"
#include "support/SandboxTest.h"

#include <QDate>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QUrlQuery>

using namespace sandbox;

namespace {

class SampleWorld : public SandboxTest {
protected:
    QJsonValue answerOf(const QString& path, const Pairs& parameters = {})
    {
        return sandbox.call(path, parameters)["result"];
    }

    QJsonArray resultOf(const QString& path, const Pairs& parameters = {})
    {
        return answerOf(path, parameters).toArray();
    }

    /// The body of a page, as a browser receives it.
    QString fetch(const QString& address)
    {
        QNetworkReply* reply = network.get(QNetworkRequest(QUrl(sandbox.address() + address)));
        auto work = std::make_shared<std::optional<PendingWork>>(std::in_place);
        QObject::connect(reply, &QNetworkReply::finished, [work] { work->reset(); });
        settle();
        reply->deleteLater();
        return QString::fromUtf8(reply->readAll());
    }

    QStringList pagesOfHome();

    QNetworkAccessManager network;
};

/// The outpatient hours as the hospital's guide states them.
struct Session {
    QTime opens;
    QTime closes;
};

std::optional<Session> sessionOn(int weekday, bool isMorning, bool isExpert)
{
    const Session morning{QTime(8, 0), QTime(12, 0)};
    const Session afternoon{QTime(13, 30), QTime(17, 0)};
    if (weekday <= 5)
        return isMorning ? morning : afternoon;
    if (weekday == 6 && isMorning && !isExpert)
        return morning;
    return std::nullopt;
}

constexpr int minutesOfASlot = 20;

TEST_F(SampleWorld, EveryPageOfTheHospitalStatesTheSameOutpatientHours)
{
    const QStringList addresses{"/h5/guide-topic.html?id=2",
                                "/pages/hospital?title=" + QUrl::toPercentEncoding("杭州湖滨医院"),
                                "/pages/hospital?title=" + QUrl::toPercentEncoding("城西医院")};
    for (const QString& address : addresses) {
        SCOPED_TRACE(address.toStdString());
        const QString page = fetch(address);
        EXPECT_TRUE(page.contains(QRegularExpression("周一至周五.{0,4}8:00.12:00.{1,4}13:30.17:00")));
        EXPECT_TRUE(page.contains("周六上午开设普通门诊"));
        EXPECT_FALSE(page.contains("周末"));
    }
}

TEST_F(SampleWorld, EveryDoctorsSurgeryAndSlotFallWithinTheOutpatientHours)
{
    sandbox.call("sandbox/clock", {{"now", "2026-03-16T10:00:00"}});
    int checkedSlots = 0;
    bool sawSaturday = false;
    for (const QJsonValue group : resultOf("hos/guahao/getDepartmentList.html", {{"station_id", "1001"}})) {
        for (const QJsonValue department : group["list"].toArray()) {
            const QJsonArray doctors =
                sandbox
                    .call("hos/guahao/getDoctorList.html",
                          {{"dept_code", text(department["code"])}, {"pageSize", "50"}})["result"]
                    .toArray();
            ASSERT_FALSE(doctors.isEmpty());
            for (const QJsonValue doctor : doctors) {
                SCOPED_TRACE(text(doctor["code"]).toStdString());
                EXPECT_FALSE(doctor["date"].toString().contains("周日"));
                for (const QJsonValue day : resultOf("hos/guahao/registerSubcribeTimeList.html",
                                                     {{"doc_code", text(doctor["code"])}})) {
                    const QString when = day["date"].toString();
                    const QDate date = QDate::fromString(when.left(10), "yyyy-MM-dd");
                    const auto session =
                        sessionOn(date.dayOfWeek(), when.endsWith("上午"), day["type"] == "专家门诊");
                    ASSERT_TRUE(session) << when.toStdString() << " " << day["type"].toString().toStdString();
                    sawSaturday = sawSaturday || date.dayOfWeek() == 6;
                    for (const QJsonValue slot : day["list"].toArray()) {
                        const QTime start = QTime::fromString(slot["time"].toString().right(5), "HH:mm");
                        EXPECT_GE(start, session->opens) << when.toStdString();
                        EXPECT_LE(start.addSecs(minutesOfASlot * 60), session->closes) << when.toStdString();
                        ++checkedSlots;
                    }
                }
            }
        }
    }
    EXPECT_GT(checkedSlots, 1000);
    EXPECT_TRUE(sawSaturday);
}

TEST_F(SampleWorld, TheQueueCallsPatientsOnlyWithinTheOutpatientHours)
{
    // 2026-03-16 is a Monday.
    const struct {
        const char* now;
        bool calls;
    } cases[] = {{"2026-03-16T10:00:00", true},  {"2026-03-16T13:30:00", true},
                 {"2026-03-16T12:30:00", false}, {"2026-03-16T21:00:00", false},
                 {"2026-03-16T07:59:00", false}, {"2026-03-21T09:00:00", true},
                 {"2026-03-21T14:00:00", false}, {"2026-03-22T10:00:00", false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.now);
        sandbox.call("sandbox/clock", {{"now", each.now}});
        const QString page = fetch("/h5/hospital/queue.html?station_id=1001");
        EXPECT_TRUE(page.contains("杭州湖滨医院排队叫号"));
        EXPECT_EQ(page.contains("正在就诊"), each.calls);
        EXPECT_EQ(page.contains("暂未叫号"), !each.calls);
    }
}

TEST_F(SampleWorld, TheSampleUsersBookingsAreAtTheirDoctorsSurgeries)
{
    sandbox.call("sandbox/clock", {{"now", "2026-03-16T10:00:00"}});
    const QString token = sandbox.addAccount()["token"].toString();
    const QJsonArray bookings =
        resultOf("hos/guahao/mySubcribeList.html", {{"token", token}, {"pageSize", "50"}});
    ASSERT_GT(bookings.size(), 10);
    for (const QJsonValue booking : bookings) {
        const QDateTime time = QDateTime::fromString(booking["date_time"].toString(), "yyyy-MM-dd HH:mm");
        SCOPED_TRACE(booking["date_time"].toString().toStdString());
        const auto session =
            sessionOn(time.date().dayOfWeek(), time.time().hour() < 12, booking["type"] == "专家门诊");
        ASSERT_TRUE(session);
        EXPECT_GE(time.time(), session->opens);
        EXPECT_LE(time.time().addSecs(minutesOfASlot * 60), session->closes);
    }
}

/// The words of a page that a reader sees, without its frame, styles and scripts.
QString wordsOf(QString page)
{
    static const QRegularExpression hidden("<(style|script)[^>]*>.*?</\\1>",
                                           QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tag("<[^>]*>");
    return page.remove(hidden).remove(tag).simplified();
}

/// The addresses that the home grid of each department, the page of all functions, the tools, the hospitals
/// to book with and the health services open as web pages.
QStringList SampleWorld::pagesOfHome()
{
    QJsonArray entries = resultOf("V2.0/module/getHomePageModule.json");
    for (const QJsonValue group : resultOf("V2.0/treat/getTwodeptList.json"))
        for (const QJsonValue department :
             resultOf("V2.0/treat/getUqdeptList.json", {{"parent_id", text(group["dept_id"])}}))
            for (const QJsonValue entry :
                 resultOf("V2.0/module/findModuleByDept.json", {{"deptId", text(department["dept_id"])}}))
                entries += entry;
    for (const QJsonValue group : resultOf("V2.0/module/getAllModule.json"))
        for (const QJsonValue entry : group["data"].toArray())
            entries += entry;
    for (const QJsonValue entry : resultOf("V2.0/module/findAssociationModule.json"))
        entries += entry;

    QStringList addresses;
    for (const QJsonValue entry : entries) {
        if (entry["native_id"] == "47")
            addresses += sandbox.call("hos/nurse/getLoginAddress.json")["result"].toString();
        else if (!entry["h5_url"].toString().isEmpty())
            addresses += entry["h5_url"].toString();
    }
    for (const QJsonValue hospital : resultOf("hos/guahao/hospital_List.json", {{"pageSize", "100"}}))
        if (!hospital["h5_url"].toString().isEmpty())
            addresses += hospital["h5_url"].toString();
    for (const QJsonValue service : resultOf("V2.0/health_center/healthServiceList.json"))
        addresses += service["h5_url"].toString();
    for (const QJsonValue banner : answerOf("V2.0/banner/ios/health_service.json")["banner"].toArray())
        addresses += banner["wap_url"].toString();
    for (const QJsonValue test : answerOf("V2.0/banner/ios/HealthTestList.json")["banner"].toArray())
        addresses += test["wap_url"].toString();
    for (const QJsonValue group : resultOf("hos/service/findHealthService2.json"))
        for (const QJsonValue entry : group["list"].toArray())
            if (!entry["h5_url"].toString().isEmpty())
                addresses += entry["h5_url"].toString();
    addresses.removeDuplicates();
    return addresses;
}

TEST_F(SampleWorld, EveryPageReachableFromHomeHasContentOfItsOwnAndAWayToBookWhereItSpeaksOfBooking)
{
    const QStringList addresses = pagesOfHome();
    ASSERT_GT(addresses.size(), 25);
    for (const QString& address : addresses) {
        SCOPED_TRACE(address.toStdString());
        ASSERT_TRUE(address.startsWith(sandbox.address()));
        const QString page = fetch(address.mid(sandbox.address().size()));
        const QString words = wordsOf(page);
        EXPECT_FALSE(words.contains("医院发布后即可查看"));
        EXPECT_FALSE(words.contains("健康来自每天的小习惯")) << "the general advice";
        // A guide is written in sections; a tool's page is what it does.
        if (address.contains("/pages/")) {
            EXPECT_GE(words.size(), 150);
            EXPECT_TRUE(page.contains("<h2>"));
        }
        if (words.contains("预约") && !address.contains("service-booking"))
            EXPECT_TRUE(page.contains("service-booking.html")
                        || page.contains("nativeHandler', {native_id: 1"));
    }
}

/// What an article says: its headings and paragraphs, without its title, its notes and the page's frame.
QString bodyOf(const QString& page)
{
    static const QRegularExpression said("<(h2|p)>(.*?)</\\1>",
                                         QRegularExpression::DotMatchesEverythingOption);
    QString body;
    for (const auto& match : said.globalMatch(page))
        body += wordsOf(match.captured(2)) + "\n";
    return body;
}

TEST_F(SampleWorld, EverySampleArticleHasABodyOfItsOwn)
{
    // The news, their related reading, the pushed news, the eating columns and a booking's related reading.
    QStringList addresses;
    for (const QJsonValue article : resultOf("hos/health/all_health_list_v2.json", {{"pagesize", "100"}}))
        addresses += article["h5_url"].toString();
    const QString article = fetch(addresses.value(0).mid(sandbox.address().size()));
    for (const auto& related : QRegularExpression(R"(href="(article\.html\?id=\d+))").globalMatch(article))
        addresses += sandbox.address() + "/h5/" + related.captured(1);
    for (const QJsonValue push : resultOf("V2.0/health_center/healthZixunNew.json", {{"pageSize", "100"}}))
        for (const QJsonValue news : push["zixunlist"].toArray())
            addresses << news["h5_url"].toString() << news["wap_url"].toString();
    for (const QJsonValue column : resultOf("V2.0/health_center/columnlist.json"))
        for (const QJsonValue eating :
             answerOf("V2.0/health_center/pagelist.json",
                      {{"column_id", text(column["id"])}, {"pageSize", "100"}})["eatlist"]
                 .toArray())
            addresses += eating["h5_url"].toString();
    const QString token = sandbox.addAccount()["token"].toString();
    const QJsonValue booking = resultOf("hos/guahao/mySubcribeList.html", {{"token", token}}).first();
    for (const QJsonValue related :
         answerOf("hos/guahao/subcribeDetail.html",
                  {{"token", token}, {"yuyue_id", text(booking["yuyue_id"])}})["information_list"]
             .toArray())
        addresses += related["h5_url"].toString();
    ASSERT_GT(addresses.size(), 100);

    QMap<QString, QString> addressOfBody;
    QMap<QString, QString> bodyOfTitle;
    for (const QString& address : addresses) {
        SCOPED_TRACE(address.toStdString());
        const QString title = QUrlQuery(QUrl(address)).queryItemValue("title", QUrl::FullyDecoded);
        const QString page = fetch(address.mid(sandbox.address().size()));
        const QString body = bodyOf(page);
        // Sections, not a line.
        EXPECT_GE(page.count("<h2>"), 3);
        EXPECT_GE(body.size(), 100);
        // The push of an article gives two addresses of the one article.
        if (bodyOfTitle.contains(title) && !title.isEmpty()) {
            EXPECT_EQ(body, bodyOfTitle[title]);
            continue;
        }
        bodyOfTitle[title] = body;
        EXPECT_FALSE(addressOfBody.contains(body)) << "the body of " << addressOfBody[body].toStdString();
        addressOfBody[body] = address;
    }
}

TEST_F(SampleWorld, EverySamplePageIsAChinesePageWithChineseDates)
{
    sandbox.call("sandbox/clock", {{"now", "2026-03-16T10:00:00"}});
    QStringList pages;
    for (const QString& address : pagesOfHome())
        pages += fetch(address.mid(sandbox.address().size()));
    for (const QString address :
         {"/h5/article.html?id=3001", "/pages/eat-1", "/pages/wap1", "/h5/guide-topic.html?id=2",
          "/h5/home/getRecordList.html", "/h5/examination.html?id=1", "/h5/doctor.html?code=100110100",
          "/h5/hospital/queue.html?station_id=1001", "/h5/hospital/comments.html?station_id=1001",
          "/h5/user/createHealthRecord.html", "/bank/pay.html?order_id=1&amount=1.00"})
        pages += fetch(address);
    pages += answerOf("hos/departhealthplan/getTaskDetail.json", {{"taskid", "9001"}}).toString();

    static const QRegularExpression numericDate(R"(\b20\d\d[-/.]\d{1,2}[-/.]\d{1,2}\b)");
    for (const QString& page : pages) {
        SCOPED_TRACE(page.section("<title>", 1).section("</title>", 0, 0).toStdString());
        EXPECT_TRUE(page.startsWith("<!DOCTYPE html>\n<html lang=\"zh-CN\">")) << page.left(80).toStdString();
        EXPECT_FALSE(wordsOf(page).contains(numericDate)) << wordsOf(page).toStdString();
    }
}

} // namespace
