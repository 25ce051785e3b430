#include "platform/core/Runtime.h"
#include "sandbox/server/Sandbox.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>

#include <csignal>
#include <iostream>

namespace {

constexpr int usageError = 2;
const QString demoPhone = "13800138000";
const QString demoPassword = "123456";

void print(const QString& line)
{
    std::cout << line.toStdString() << std::endl;
}

void writeSettings(QMap<QString, QString> settings, const QString& path)
{
    settings["device/simulated"] = "true";
    QString contents = "; Written by quorin-sandbox each time it starts.\n";
    QString section;
    for (const auto& [key, value] : settings.asKeyValueRange()) {
        if (const QString next = key.section('/', 0, 0); next != section)
            contents += "\n[" + (section = next) + "]\n";
        contents += key.section('/', 1) + '=' + value + '\n';
    }
    // In one step, because whoever started the sandbox waits for this file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents.toUtf8()) < 0 || !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString());
}

sandbox::Options readOptions(const QCoreApplication& application)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("A stand-in for the operator's servers, on loopback only.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({"port", "Listen on port <N>; 0 picks a free one. The default is 8600.", "N", "8600"});
    parser.addOption({"state",
                      "Keep the state in <DIR>, and write the application's settings to "
                      "DIR/quorin.ini.",
                      "DIR"});
    parser.process(application);

    bool isPort = false;
    const int port = parser.value("port").toUShort(&isPort);
    if (!isPort)
        throw std::runtime_error("--port needs a number from 0 to 65535");
    if (!parser.positionalArguments().isEmpty())
        throw std::runtime_error("unexpected argument " + parser.positionalArguments().first().toStdString());
    const QString folder = parser.value("state");
    if (!folder.isEmpty() && !QDir().mkpath(folder))
        throw std::runtime_error("cannot create " + folder.toStdString());
    return {.port = port, .stateFolder = folder, .report = print};
}

/// Must run before any thread starts, so that all of them leave these signals to sigwait().
sigset_t blockEndingSignals()
{
    sigset_t ending;
    sigemptyset(&ending);
    for (const int number : {SIGTERM, SIGINT, SIGHUP})
        sigaddset(&ending, number);
    pthread_sigmask(SIG_BLOCK, &ending, nullptr);
    return ending;
}

} // namespace

int main(int argc, char** argv)
{
    const sigset_t ending = blockEndingSignals();
    // Sample pictures need fonts, but no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    QCoreApplication::setApplicationName("quorin-sandbox");
    QCoreApplication::setApplicationVersion(appVersion());

    try {
        const sandbox::Options options = readOptions(application);
        sandbox::Sandbox running(options);
        running.addAccount(demoPhone, demoPassword);
        if (!options.stateFolder.isEmpty())
            writeSettings(running.settings(), options.stateFolder + "/quorin.ini");
        print("Listening on " + running.address());
        print("Log in as " + demoPhone + " (first password " + demoPassword
              + "), or with any number: SMS codes are printed here.");
        int received = 0;
        sigwait(&ending, &received);
    } catch (const std::runtime_error& problem) {
        std::cerr << "quorin-sandbox: " << problem.what() << '\n';
        return usageError;
    }
    return 0;
}
