#include "app/drive/Script.h"
#include "app/program/Program.h"
#include "platform/pages/ScreenFit.h"

#include <QApplication>

#include <future>
#include <iostream>

namespace {

/// The application goes on running while the next line is awaited.
std::optional<QString> nextLine()
{
    auto reading = std::async(std::launch::async, []() -> std::optional<QString> {
        std::string line;
        return std::getline(std::cin, line) ? std::optional(QString::fromStdString(line)) : std::nullopt;
    });
    while (reading.wait_for(2ms) != std::future_status::ready)
        Driver(Driver::Time::Real).wait(0ms);
    return reading.get();
}

int runScript()
{
    Script script;
    for (int number = 1; const auto line = nextLine(); ++number) {
        if (const QString problem = script.run(line->trimmed()); !problem.isEmpty()) {
            fprintf(stderr, "quorin-drive: line %d: %s: %s\n", number, qUtf8Printable(*line),
                    qUtf8Printable(problem));
            return 1;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The driver's options need the application, so the fonts are read only for a profile that it can use.
    Program::prepareProcess();
    const auto application = ScreenFit::makeApplication(argc, argv);

    Options options("quorin-drive", Script::Help);
    options.parse();
    const Configuration settings = options.loadConfiguration();
    const auto lock = ControlSocket::claim(options.profileFolder());
    if (!lock) {
        const QString problem = ControlSocket::problemWith(options.profileFolder());
        const QString holder = ControlSocket::lockHolder(options.profileFolder());
        Options::fail(problem.isEmpty() ? "another application runs on the profile " + options.profileFolder()
                                              + (holder.isEmpty() ? QString() : ": " + holder)
                                        : problem);
    }

    Program::readFontsAhead();
    const Program program(settings, options.profileFolder());
    return runScript();
}
