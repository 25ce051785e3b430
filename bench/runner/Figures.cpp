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
    return {{"Process start to first frame", "3 times bare", text("%.1f ms, %.2f times", median(ours), ratio),
             text("%.1f ms", median(bare)), ratio <= 3}};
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
    return {{"Main interface built and home filled", "150 ms", text("%.0f ms", median(filled)),
             text("%.0f ms", stage.play(Bare, {"churn"})["first"].toDouble()), median(filled) <= 150}};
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
    return {{text("Opening a native page (%d pages)", int(pages.size())), "median 16 ms, worst 50 ms",
             text("median %.1f ms, worst %.1f ms", median(times), worst),
             text("median %.1f ms", median(bare)), median(times) <= 16 && worst <= 50}};
}

/// A list whose frames are measured, and the request that fills it.
struct Feed {
    const char* title;
    const char* scene;
    const char* path;
};

/// Answers with the sandbox's own rows over and over, each with an id and pictures of its own.
void serveRows(Stage& stage, const Feed& feed, int count)
{
    QJsonObject reply = stage.sandbox.call(feed.path, {{"pageNo", "1"}, {"pageSize", "20"}});
    const QJsonArray samples = reply["result"].toArray();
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
    reply["result"] = rows;
    stage.sandbox.answer(feed.path, reply);
}

QList<Figure> scrolling(State& state, Stage& stage, const Feed& feed)
{
    QMap<int, Samples> ours, bare;
    const auto frames = [&](Stage::Who who, const char* scene, int rows) {
        return samplesOf(stage.play(who, {scene, QString::number(rows)}, Stage::PixelRatio::Two)["frames"]);
    };
    for (auto _ : state) {
        for (const int rows : {FewRows, ManyRows}) {
            serveRows(stage, feed, rows);
            ours[rows] += frames(Application, feed.scene, rows);
            stage.sandbox.restore(feed.path);
        }
        state.SetIterationTime(median(ours[FewRows]) / 1000);
    }
    for (const int rows : {FewRows, ManyRows})
        bare[rows] = frames(Bare, "scroll", rows);

    const auto slow = [](const Samples& samples) { return percentile(samples, 0.99); };
    const auto spread = [&](const Samples& samples) {
        return text("%.1f ms (median %.1f)", slow(samples), median(samples));
    };
    const auto growth = [&](QMap<int, Samples>& lists) {
        return text("%.2f times (medians %.2f)", slow(lists[ManyRows]) / slow(lists[FewRows]),
                    median(lists[ManyRows]) / median(lists[FewRows]));
    };
    return {{text("Scroll frame, %s", feed.title), "99th percentile 8 ms", spread(ours[FewRows]),
             spread(bare[FewRows]), slow(ours[FewRows]) <= 8},
            {"The same, 10,000 rows against 100", "1.2 times", growth(ours), growth(bare),
             slow(ours[ManyRows]) <= 1.2 * slow(ours[FewRows])}};
}

QList<Figure> growth(State& state, Stage& stage)
{
    QJsonObject result;
    for (auto _ : state)
        result = stage.play(Application, QStringList("churn") + nativePages(stage));
    const double grown = result["growth"].toDouble();
    return {{"Growth over 500 pages", "2 MiB",
             text("%.1f MiB, after a first round of %.1f", grown, result["firstRound"].toDouble()),
             text("%.1f MiB", stage.play(Bare, {"churn"})["growth"].toDouble()), grown <= 2}};
}

bool hasChildProcess(const QProcess& process)
{
    const QByteArray parentLine = "PPid:\t" + QByteArray::number(process.processId()) + '\n';
    return std::ranges::any_of(QDir("/proc").entryList({"[0-9]*"}), [&](const QString& id) {
        QFile status("/proc/" + id + "/status");
        return status.open(QIODevice::ReadOnly) && status.readAll().contains(parentLine);
    });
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
        figures << Figure{"Memory on home", "120 MiB, no web process",
                          text("%.0f MiB, %s", memory, isAlone ? "none" : "a second process"),
                          text("%.0f MiB", measuring::residentMemory(bare.process->processId())),
                          memory <= 120 && isAlone};

        for (QProcess* process : {ours.process.get(), bare.process.get()}) {
            process->write("minimise\n");
            process->waitForBytesWritten();
        }
        QThread::sleep(1);
        const double oursBefore = processorSeconds(*ours.process);
        const double bareBefore = processorSeconds(*bare.process);
        QThread::sleep(SecondsOfIdling);
        const double load = (processorSeconds(*ours.process) - oursBefore) / SecondsOfIdling * 100;
        const double bareLoad = (processorSeconds(*bare.process) - bareBefore) / SecondsOfIdling * 100;
        figures << Figure{"Processor, minimised and idle", "0.5 %", text("%.3f %%", load),
                          text("%.3f %%", bareLoad), load <= 0.5};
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
    add("ScrollNews", 2, scrolling, Feed{"news list", "news", "hos/health/newest_health_list.json"})
        ->UseManualTime();
    add("ScrollCircles", 2, scrolling, Feed{"circles feed", "circles", "V2.0/circle/tieZiList2.json"})
        ->UseManualTime();
    add("AtRest", 1, atRest);
    add("Growth", 1, growth);
}
