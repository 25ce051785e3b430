#include "app/program/Options.h"

#include "platform/core/Runtime.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

Options::Options(const QString& program, const QString& description)
{
    QCoreApplication::setApplicationName(program);
    QCoreApplication::setApplicationVersion(appVersion());
    const QString settings = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);

    parser.setApplicationDescription(description);
    parser.addOptions({
        {{"h", "help"}, "Shows this help."},
        {"version", "Shows the version."},
        {"config", "The settings file (default: $XDG_CONFIG_HOME/quorin/quorin.ini).", "FILE",
         settings + "/quorin/quorin.ini"},
        {"profile", "The folder for the user's data (default: $XDG_DATA_HOME/quorin).", "DIR",
         data + "/quorin"},
    });
}

void Options::parse()
{
    if (!parser.parse(QCoreApplication::arguments()))
        fail(parser.errorText());
    if (parser.isSet("help"))
        parser.showHelp();
    if (parser.isSet("version"))
        parser.showVersion();
}

Configuration Options::loadConfiguration() const
{
    try {
        return Configuration::load(parser.value("config"));
    } catch (const Configuration::Problem& problem) {
        fail(problem.text);
    }
}

QString Options::profileFolder() const
{
    return QDir::cleanPath(QDir(parser.value("profile")).absolutePath());
}

void Options::fail(const QString& problem)
{
    fprintf(stderr, "%s: %s\n", qUtf8Printable(QCoreApplication::applicationName()), qUtf8Printable(problem));
    std::exit(2);
}
