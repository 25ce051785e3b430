#include "bench/runner/Figures.h"

#include "bench/common/Measuring.h"

#include <benchmark/benchmark.h>

#include <QDir>

#include <ctime>

using benchmark::State;
using enum Stage::Who;

namespace {

using Samples = QList<double>;

constexpr int FewRows = 100;
constexpr int ManyRows = 10'000;
constexpr int SecondsToSettle = 4;
constexpr int SecondsOfIdling = 5;

double percentile(Samples samples, double share)
{
    std::ranges::sort(samples);
    return samples[std::max(qCeil(share * double(samples.size())), 1) - 1];
}

double median(const Samples& samples)
{
    return percentile(samples, 0.5);
}

Samples samplesOf(const QJsonValue& list)
{
    Samples samples;
    for (const QJsonValue value : list.toArray())
        samples << value.toDouble();
    return samples;
}

template <class... Values>
QString text(const char* format, Values... values)
{
    return QString::asprintf(format, values...);
}

double processorSeconds(const QProcess& process)
{
    clockid_t clock{};
    timespec time{};
    if (clock_getcpuclockid(pid_t(process.processId()), &clock) != 0 || clock_gettime(clock, &time) != 0)
        qFatal("The measured process has gone");
    return double(time.tv_sec) + double(time.tv_nsec) / 1e9;
}

QList<Figure> firstFrame(State& state, Stage& stage)
{
    const auto start = [&](Stage::Who who) {
        Stage::Running running;
        stage.launch(who, running);
        return running.millisecondsToFirstFrame;
    };
    Samples ours, bare;
    for (auto _ : state) {
        bare << start(Bare);
        ours << start(Application);
        state.SetIterationTime(ours.last() / 1000);
    }
    const double ratio = median(ours) / median(bare);
    return {{"Process start to first frame", "2 times bare", text("%.1f ms, %.2f times", median(ours), ratio),
             text("%.1f ms", median(bare)), ratio <= 2}};
}

QList<Figure> home(State& state, Stage& stage)
{
    Samples built, filled;
    for (auto _ : state) {
        const QJsonObject times = stage.play(Application, {"home"});
        built << times["built"].toDouble();
        filled << times["filled"].toDouble();
        state.SetIterationTime(filled.last() / 1000);
    }
    state.counters["built_ms"] = median(built);
    return {{"Main interface built and home filled", "60 ms", text("%.0f ms", median(filled)),
             text("%.0f ms", stage.play(Bare, {"churn"})["first"].toDouble()), median(filled) <= 60}};
}

QStringList nativePages(Stage& stage)
{
    static const QStringList names = stage.play(Application, {"native"})["pages"].toVariant().toStringList();
    return names;
}

QList<Figure> openingPages(State& state, Stage& stage)
{
    QMap<QString, Samples> runs;
    for (auto _ : state) {
        const QJsonObject times = stage.play(Application, QStringList("open") + nativePages(stage));
        Samples run;
        for (const QString& page : times.keys()) {
            runs[page] << times[page].toDouble();
            run << times[page].toDouble();
        }
        state.SetIterationTime(median(run) / 1000);
    }
    std::multimap<double, QString> pages;
    Samples times;
    for (const auto& [page, samples] : runs.asKeyValueRange())
        times << pages.emplace(median(samples), page)->first;
    for (auto page = pages.rbegin(); page != pages.rend() && state.counters.size() < 5; ++page)
        state.counters[page->second.toStdString()] = page->first;

    const double worst = pages.rbegin()->first;
    const Samples bare = samplesOf(stage.play(Bare, {"churn"})["later"]);
    return {{text("Opening a native page (%d pages)", int(pages.size())), "median 4 ms, worst 16 ms",
             text("median %.1f ms, worst %.1f ms (%s)", median(times), worst,
                  qUtf8Printable(pages.rbegin()->second)),
             text("median %.1f ms", median(bare)), median(times) <= 4 && worst <= 16}};
}

/// A list whose frames are measured, and the request that fills it.
struct Feed {
    const char* title;
    /// The news or circles tab, or the name of a page of the sweep.
    const char* list;
    const char* path;
    /// Of the request for the sandbox's own rows, besides the user's token and the first page.
    sandbox::Pairs parameters = {};
    /// Where the rows are in the reply's result; empty when the result is the rows.
    const char* rowsKey = "";
    /// Gives the user rows of their own, where a new user has none.
    void (*prepare)(Stage&) = nullptr;
};

/// Answers with the sandbox's own rows over and over, each with an id and pictures of its own.
void serveRows(Stage& stage, const Feed& feed, int count)
{
    sandbox::Pairs parameters = feed.parameters;
    parameters << std::pair{"token", stage.account["token"].toString()} << std::pair{"pageSize", "20"};
    if (std::ranges::find(parameters, QString("pageNo"), &std::pair<QString, QString>::first)
        == parameters.end())
        parameters << std::pair{"pageNo", "1"};
    QJsonObject reply = stage.sandbox.call(feed.path, parameters);
    QJsonObject result = reply["result"].toObject();
    const QJsonArray samples = *feed.rowsKey ? result[feed.rowsKey].toArray() : reply["result"].toArray();
    if (samples.isEmpty())
        qFatal("The sandbox has no rows for %s", feed.path);

    static const QRegularExpression pictureSeed("(/pictures/[a-z]+/)");
    QJsonArray rows;
    for (int index = 0; index < count; ++index) {
        QString row = QJsonDocument(samples[index % samples.size()].toObject()).toJson();
        row.replace(pictureSeed, QString("\\1r%1-").arg(index));
        QJsonObject record = QJsonDocument::fromJson(row.toUtf8()).object();
        record["id"] = QString::number(100'000 + index);
        rows << record;
    }
    if (*feed.rowsKey) {
        result[feed.rowsKey] = rows;
        reply["result"] = result;
    } else {
        reply["result"] = rows;
    }
    stage.sandbox.answer(feed.path, reply);
}

/// Unpaid orders of several goods, some of which are sent to an address.
void placeOrders(Stage& stage)
{
    const QString token = stage.account["token"].toString();
    const auto call = [&](const char* path, sandbox::Pairs parameters) {
        parameters << std::pair{"token", token};
        if (const QJsonObject reply = stage.sandbox.call(path, parameters); reply["code"] != "0")
            qFatal("%s failed: %s", path, QJsonDocument(reply).toJson().constData());
    };
    call("V2.0/scoreStore/addAddress.json", {{"name", "林晓"},
                                             {"msisdn", "13800138000"},
                                             {"province", "广东省"},
                                             {"city", "广州市"},
                                             {"area", "天河区"},
                                             {"street", "中山大道西 89 号 3 栋 1202"}});
    const QJsonArray addresses =
        stage.sandbox.call("V2.0/scoreStore/findReceiptAddress.json", {{"token", token}})["result"].toArray();
    const QString address = addresses.first()["id"].toVariant().toString();
    for (const auto& [goods, quantity] : {std::pair{"106", "1"}, {"103", "1"}, {"104", "2"}, {"106", "3"}})
        call("V2.0/scoreStore/submitOrder.json",
             {{"goods_id", goods}, {"quantity", quantity}, {"is_deduction", "0"}, {"address_id", address}});
}

QList<Figure> scrolling(State& state, Stage& stage, const Feed& feed)
{
    if (feed.prepare)
        feed.prepare(stage);
    QMap<int, Samples> ours, bare;
    const auto frames = [&](Stage::Who who, const QStringList& scene, int rows) {
        return samplesOf(
            stage.play(who, scene + QStringList(QString::number(rows)), Stage::PixelRatio::Two)["frames"]);
    };
    for (auto _ : state) {
        for (const int rows : {FewRows, ManyRows}) {
            serveRows(stage, feed, rows);
            ours[rows] += frames(Application, {"scroll", feed.list}, rows);
            stage.sandbox.restore(feed.path);
        }
        state.SetIterationTime(median(ours[FewRows]) / 1000);
    }
    for (const int rows : {FewRows, ManyRows})
        bare[rows] = frames(Bare, {"scroll"}, rows);

    const auto slow = [](const Samples& samples) { return percentile(samples, 0.99); };
    const auto spread = [&](const Samples& samples) {
        return text("%.1f ms (median %.1f)", slow(samples), median(samples));
    };
    const auto growth = [&](QMap<int, Samples>& lists) {
        return text("%.2f times (medians %.2f)", slow(lists[ManyRows]) / slow(lists[FewRows]),
                    median(lists[ManyRows]) / median(lists[FewRows]));
    };
    const double ratio = slow(ours[FewRows]) / slow(bare[FewRows]);
    return {{text("Scroll frame, %s, 99th percentile", feed.title), "1.2 times bare",
             spread(ours[FewRows]) + text(", %.2f times", ratio), spread(bare[FewRows]), ratio <= 1.2},
            {"The same, 10,000 rows against 100", "1.1 times", growth(ours), growth(bare),
             slow(ours[ManyRows]) <= 1.1 * slow(ours[FewRows])}};
}

QList<Figure> growth(State& state, Stage& stage)
{
    QJsonObject result;
    for (auto _ : state)
        result = stage.play(Application, QStringList("churn") + nativePages(stage));
    const double grown = result["growth"].toDouble();
    const int openings = result["openings"].toInt();
    const QJsonObject bare = stage.play(Bare, {"churn", QString::number(openings)});
    return {{text("Growth over %d pages, %d openings", openings / measuring::RoundsToChurn, openings),
             "1 MiB", text("%.1f MiB, after a first round of %.1f", grown, result["firstRound"].toDouble()),
             text("%.1f MiB", bare["growth"].toDouble()), grown <= 1}};
}

bool hasChildProcess(const QProcess& process)
{
    const QByteArray parentLine = "PPid:\t" + QByteArray::number(process.processId()) + '\n';
    return std::ranges::any_of(QDir("/proc").entryList({"[0-9]*"}), [&](const QString& id) {
        QFile status("/proc/" + id + "/status");
        return status.open(QIODevice::ReadOnly) && status.readAll().contains(parentLine);
    });
}

/// Idling begins once the start's last replies have come and gone: until the sandbox has had no request for a
/// while, or for long enough that the program will never be quiet.
void awaitQuietServer(Stage& stage)
{
    constexpr int QuietSeconds = 2;
    constexpr int MostSeconds = 20;
    int seen = stage.sandbox.count(sandbox::Sandbox::everyPath);
    for (int quiet = 0, waited = 0; quiet < QuietSeconds && waited < MostSeconds; ++waited) {
        QThread::sleep(1);
        const int now = stage.sandbox.count(sandbox::Sandbox::everyPath);
        quiet = now == seen ? quiet + 1 : 0;
        seen = now;
    }
}

QList<Figure> atRest(State& state, Stage& stage)
{
    QList<Figure> figures;
    for (auto _ : state) {
        Stage::Running ours, bare;
        stage.sandbox.clearRequests();
        stage.launch(Application, ours);
        stage.launch(Bare, bare);
        QThread::sleep(SecondsToSettle);
        if (stage.sandbox.count("my_health_list_v2.json") == 0)
            qFatal("The application did not reach its home page");
        const double memory = measuring::residentMemory(ours.process->processId());
        const bool isAlone = !hasChildProcess(*ours.process);
        figures << Figure{"Memory on home", "60 MiB, no web process",
                          text("%.0f MiB, %s", memory, isAlone ? "none" : "a second process"),
                          text("%.0f MiB", measuring::residentMemory(bare.process->processId())),
                          memory <= 60 && isAlone};

        for (QProcess* process : {ours.process.get(), bare.process.get()}) {
            process->write("minimise\n");
            process->waitForBytesWritten();
        }
        QThread::sleep(1);
        awaitQuietServer(stage);
        const double oursBefore = processorSeconds(*ours.process);
        const double bareBefore = processorSeconds(*bare.process);
        QThread::sleep(SecondsOfIdling);
        const double load = (processorSeconds(*ours.process) - oursBefore) / SecondsOfIdling * 100;
        const double bareLoad = (processorSeconds(*bare.process) - bareBefore) / SecondsOfIdling * 100;
        figures << Figure{"Processor, minimised and idle", "0.1 %", text("%.3f %%", load),
                          text("%.3f %%", bareLoad), load <= 0.1};
    }
    return figures;
}

} // namespace

void registerBenchmarks(Stage& stage, QList<Figure>& figures)
{
    const auto add = [&](const char* name, int runs, auto measure, auto... more) {
        const auto run = [=, &stage, &figures](State& state) { figures += measure(state, stage, more...); };
        return benchmark::RegisterBenchmark(name, run)->Iterations(runs)->Unit(benchmark::kMillisecond);
    };
    add("FirstFrame", 21, firstFrame)->UseManualTime();
    add("Home", 5, home)->UseManualTime();
    add("OpeningPages", 3, openingPages)->UseManualTime();
    const std::pair<const char*, Feed> lists[] = {
        {"ScrollNews", {"news list", "news", "hos/health/newest_health_list.json"}},
        {"ScrollCircles", {"circles feed", "circles", "V2.0/circle/tieZiList2.json"}},
        {"ScrollPost",
         {"post's replies", "Post", "V2.0/circle/tieziInfo.json", {{"tiezi_id", "5001"}}, "replyList"}},
        {"ScrollPersonal",
         {"personal page",
          "PersonalPage",
          "V2.0/circle/mineReplyList.json",
          {{"re_user_id", "90002"}, {"status", "0"}}}},
        {"ScrollQuestions", {"question list", "Questions", "V2.0/helpTalk/suggestList.json"}},
        {"ScrollOrders",
         {"mall orders", "MyOrders", "V2.0/scoreStore/myOrderList.json", {{"type", "2"}}, "", placeOrders}},
        {"ScrollWallet",
         {"wallet flows",
          "Wallet",
          "V2.0/task/myAccountFlowList.json",
          {{"click_type", "1"}, {"pageNo", "0"}}}},
    };
    for (const auto& [name, feed] : lists)
        add(name, 2, scrolling, feed)->UseManualTime();
    add("AtRest", 1, atRest);
    add("Growth", 1, growth);
}
