#include "app/drive/Script.h"

#include "platform/device/DeviceEvents.h"
#include "platform/driver/ScreenReader.h"
#include "platform/pages/Window.h"

#include <QJsonDocument>

namespace {

constexpr Duration Patience = 10s;

/// None unless the text is exactly `count` whole numbers.
std::optional<QList<int>> numbers(const QString& text, int count)
{
    QList<int> values;
    for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
        bool isNumber = false;
        values << word.toInt(&isNumber);
        if (!isNumber)
            return std::nullopt;
    }
    return values.size() == count ? std::optional(values) : std::nullopt;
}

} // namespace

const char* const Script::Help = R"(Runs Quorin Health under a script from standard input, one command a line:
  tap TEXT            visible text or accessible name, waiting up to 10 s
  tap X Y
  type TEXT
  key NAME            Escape, Return, Backspace, Ctrl+A, ...
  drag X1 Y1 X2 Y2
  wait MS
  expect TEXT         waiting up to 10 s
  texts               prints each visible text behind its x, y, width and height, then an empty line
  shot FILE
  send JSON           a device event
It stops with status 1 at the first command that fails.)";

QString Script::run(const QString& line)
{
    const QString command = line.section(' ', 0, 0);
    const QString argument = line.section(' ', 1).trimmed();
    if (command.isEmpty() || command.startsWith('#'))
        return {};
    if (command == "texts") {
        printTexts();
        return {};
    }
    if (argument.isEmpty())
        return "unknown command, or no argument";
    if (command == "type") {
        driver.type(argument);
        return {};
    }
    if (command == "key")
        return driver.key(argument) ? "" : "unknown key";

    static const QMap<QString, QString (Script::*)(const QString&)> commands{
        {"tap", &Script::tap},       {"drag", &Script::drag}, {"wait", &Script::wait},
        {"expect", &Script::expect}, {"send", &Script::send}, {"shot", &Script::shot}};
    return commands.contains(command) ? (this->*commands[command])(argument) : "unknown command";
}

QString Script::tap(const QString& argument)
{
    if (const auto point = numbers(argument, 2)) {
        driver.settle();
        driver.tap({point->at(0), point->at(1)});
        return {};
    }
    return driver.tap(argument, Patience) ? "" : "no such control, or it is hidden, covered or disabled";
}

QString Script::drag(const QString& argument)
{
    const auto points = numbers(argument, 4);
    if (!points)
        return "expected X1 Y1 X2 Y2";
    driver.settle();
    driver.drag({points->at(0), points->at(1)}, {points->at(2), points->at(3)});
    return {};
}

QString Script::wait(const QString& argument)
{
    const auto milliseconds = numbers(argument, 1);
    if (!milliseconds)
        return "expected a number of milliseconds";
    driver.wait(Duration(milliseconds->first()));
    return {};
}

QString Script::expect(const QString& text)
{
    return driver.waitUntil([&] { return !ScreenReader::find(text).isEmpty(); }, Patience) ? ""
                                                                                           : "not on screen";
}

QString Script::send(const QString& json)
{
    const QJsonDocument event = QJsonDocument::fromJson(json.toUtf8());
    if (!event.isObject())
        return "expected a JSON object";
    const auto problem = Device::handleEvent(event.object());
    driver.settle();
    return problem.value_or(QString());
}

QString Script::shot(const QString& file)
{
    driver.settle();
    return Window::current().grab().save(file) ? "" : "cannot write the file";
}

void Script::printTexts()
{
    driver.settle();
    for (const auto& [text, rect, widget, isName] : ScreenReader::find({})) {
        printf("%d %d %d %d %s\n", rect.x(), rect.y(), rect.width(), rect.height(),
               qUtf8Printable(QString(text).replace('\n', "\\n")));
    }
    printf("\n");
    fflush(stdout);
}
