// The application as `quorin` starts it, playing one scene for the benchmark's runner.

#include "Common/session/ZVUser_Info.h"
#include "app/Modules.h"
#include "app/program/Program.h"
#include "bench/app/Scenes.h"
#include "bench/common/Measuring.h"
#include "platform/core/UserDefaults.h"
#include "qa/main/QaTagMask.h"
#include "support/app/ReturningUser.h"

#include <QApplication>

namespace {

void prepareProfile(const Options& options, const QString& loginRecord)
{
    const Runtime runtime(options.loadConfiguration(), options.profileFolder());
    registerModules();
    prepareReturningUser();
    // Seen on an earlier visit: it would cover the question list while it is scrolled.
    UserDefaults::set(QaTagMask::SeenKey, true);
    ZVUser_Info::getUserInfo().loadData(QJsonDocument::fromJson(loginRecord.toUtf8()).object());
}

QJsonObject play(const QString& scene, const QStringList& arguments)
{
    const QJsonObject home = Scenes::reachHome();
    if (scene == "home")
        return home;
    if (scene == "native")
        return Scenes::findNativePages();
    if (scene == "open")
        return Scenes::openPages(arguments);
    if (scene == "churn")
        return Scenes::churnPages(arguments);
    if (scene == "scroll")
        return Scenes::scroll(arguments.value(0), arguments.value(1).toInt());
    Options::fail("unknown scene " + scene);
}

} // namespace

int main(int argc, char** argv)
{
    Program::prepareProcess();
    const QApplication application(argc, argv);
    Options options("bench-app", "Plays one scene of the benchmark.");
    options.parse();
    const QStringList words = options.parser.positionalArguments();
    if (words.value(0) == "prepare") {
        prepareProfile(options, words.value(1));
        measuring::report({{"prepared", true}});
        return 0;
    }
    Program::readFontsAhead();
    const Program program(options.loadConfiguration(), options.profileFolder());
    measuring::report(play(words.value(0), words.mid(1)));
    return 0;
}
