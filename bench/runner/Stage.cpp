#include "bench/runner/Stage.h"

#include "bench/common/Measuring.h"

#include <QSettings>

#include <filesystem>

namespace {

constexpr int PatienceMilliseconds = 120'000;

QString built(const QString& name)
{
    return QCoreApplication::applicationDirPath() + '/' + name;
}

std::unique_ptr<QProcess> makeProcess(const QString& program, const QStringList& arguments)
{
    auto process = std::make_unique<QProcess>();
    process->setProgram(built(program));
    process->setArguments(arguments);
    process->setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    return process;
}

void setVariable(QProcess& process, const QString& name, const QString& value)
{
    QProcessEnvironment environment = process.processEnvironment();
    environment.insert(name, value);
    process.setProcessEnvironment(environment);
}

[[noreturn]] void giveUp(QProcess& process, const QByteArray& output = {})
{
    qFatal("%s %s failed (%s, exit code %d): %s%s", qUtf8Printable(process.program()),
           qUtf8Printable(process.arguments().join(' ')), qUtf8Printable(process.errorString()),
           process.exitCode(), output.left(200).constData(), process.readAllStandardError().constData());
}

QJsonObject reportOf(QProcess& process)
{
    process.start();
    process.waitForFinished(PatienceMilliseconds);
    const QByteArray output = process.readAllStandardOutput();
    const QJsonObject report = QJsonDocument::fromJson(output).object();
    if (report.isEmpty())
        giveUp(process, output);
    return report;
}

} // namespace

Stage::Stage()
{
    // The pop-up advertisement would cover everything that is to be measured.
    sandbox.call("sandbox/ads", {{"empty_slot", "quorin_pop"}});

    QSettings file(folder.filePath("quorin.ini"), QSettings::IniFormat);
    const QMap<QString, QString> settings = sandbox.settings();
    for (const auto& [key, value] : settings.asKeyValueRange())
        file.setValue(key, value);
    file.setValue("device/simulated", true);
    file.sync();

    reportOf(*makeProcess("bench-app", {"--config", file.fileName(), "--profile", folder.filePath("profile"),
                                        "prepare", QJsonDocument(account).toJson()}));
}

QStringList Stage::freshProfileArguments()
{
    const QString profile = folder.filePath(QString::number(++profiles));
    std::filesystem::copy(folder.filePath("profile").toStdString(), profile.toStdString(),
                          std::filesystem::copy_options::recursive);
    return {"--config", folder.filePath("quorin.ini"), "--profile", profile};
}

QJsonObject Stage::play(Who who, const QStringList& scene, PixelRatio ratio)
{
    const auto process = who == Who::Bare ? makeProcess("bench-bare", scene)
                                          : makeProcess("bench-app", freshProfileArguments() + scene);
    if (ratio == PixelRatio::Two)
        setVariable(*process, "QT_SCALE_FACTOR", "2");
    return reportOf(*process);
}

void Stage::launch(Who who, Running& running)
{
    running.process = who == Who::Bare ? makeProcess("bench-bare", {})
                                       : makeProcess("../bin/quorin", freshProfileArguments());
    QProcess& process = *running.process;
    setVariable(process, "LD_PRELOAD", built("libbench-probe.so"));

    process.start();
    // Copying this process is no part of the other's start.
    process.waitForStarted();
    QElapsedTimer timer;
    timer.start();
    if (!process.waitForReadyRead(PatienceMilliseconds))
        giveUp(process);
    running.millisecondsToFirstFrame = measuring::millisecondsOf(timer);
}

Stage::Running::~Running()
{
    if (process) {
        process->kill();
        process->waitForFinished();
    }
}
