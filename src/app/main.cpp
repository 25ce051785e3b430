#include "app/program/Program.h"
#include "platform/pages/ScreenFit.h"

#include <QApplication>
#include <QJsonDocument>

namespace {

int handOver(const QString& profileFolder, const QJsonObject& message)
{
    const auto unanswered = [&] {
        const QString holder = ControlSocket::lockHolder(profileFolder);
        return "no running application answers on the profile " + profileFolder
               + (holder.isEmpty() ? QString() : ", which is locked by " + holder);
    };
    const std::optional<QString> answer = ControlSocket::send(profileFolder, message);
    const QString problem = answer ? *answer : unanswered();
    if (problem.isEmpty())
        return 0;
    fprintf(stderr, "quorin: %s\n", qUtf8Printable(problem));
    return 1;
}

int sendEvent(const Options& options)
{
    const QJsonDocument event = QJsonDocument::fromJson(options.parser.value("send").toUtf8());
    if (!event.isObject())
        Options::fail("--send takes a JSON object");
    return handOver(options.profileFolder(), {{"event", event.object()}});
}

} // namespace

int main(int argc, char** argv)
{
    // Until the window opens nothing needs a display.
    auto console = std::make_unique<QCoreApplication>(argc, argv);
    Options options("quorin", "Quorin Health, the phone application for hospital patients.");
    options.parser.addOption(
        {"send", "Gives the running application a device event (simulated device only).", "JSON"});
    options.parser.addPositionalArgument("ADDRESS", "An address for the application to open.", "[ADDRESS]");
    options.parse();
    if (options.parser.isSet("send"))
        return sendEvent(options);

    const Configuration settings = options.loadConfiguration();
    const QString profileFolder = options.profileFolder();
    const QString address = options.parser.positionalArguments().value(0);
    const auto lock = ControlSocket::claim(profileFolder);
    if (!lock) {
        if (const QString problem = ControlSocket::problemWith(profileFolder); !problem.isEmpty())
            Options::fail(problem);
        return handOver(profileFolder, {{"open", address}});
    }
    console.reset();

    Program::prepareProcess();
    const auto application = ScreenFit::makeApplication(argc, argv);
    Program::readFontsAhead();
    const Program program(settings, profileFolder, address);
    return QApplication::exec();
}
