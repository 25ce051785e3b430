#include "Common/session/ZVUser_Info.h"
#include "Common/shell/Tabs.h"
#include "platform/driver/ScreenReader.h"
#include "support/Distortions.h"
#include "support/app/AppTest.h"
#include "sweep/PageTable.h"

#include <QRandomGenerator>

namespace {

int setting(const char* name, int otherwise)
{
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : otherwise;
}

/// Random taps, drags and backs. MONKEY_SEED and MONKEY_STEPS choose the run; each step is printed first.
class Monkey : public AppTest {
protected:
    void step()
    {
        const int choice = below(100);
        if (choice < 58)
            tapSomeText();
        else if (choice < 66)
            tapAt(somePoint());
        else if (choice < 78)
            dragSomewhere();
        else if (choice < 88)
            act("back", [&] { back(); });
        else if (choice < 92)
            act("type", [&] { type(oneOf<QString>({"13800138000", "123456", "感冒&+#%", "<b>😀</b>"})); });
        else if (choice < 97)
            act("wait", [&] { advance(Duration(below(3000))); });
        else
            disturb();
    }

private:
    int below(int limit) { return random.bounded(limit); }
    QPoint somePoint() { return {below(int(Screen::Width)), below(int(Screen::Height))}; }

    template <class T>
    T oneOf(const QList<T>& choices)
    {
        return choices[below(int(choices.size()))];
    }

    static void act(const QString& description, const std::function<void()>& action)
    {
        printf("%s\n", qUtf8Printable(description.left(60).simplified()));
        fflush(stdout);
        action();
    }

    void tapSomeText()
    {
        const auto shown = ScreenReader::texts();
        if (shown.isEmpty())
            return;
        const auto text = oneOf(shown);
        act("on " + text.text, [&] { tapAt(text.rect.center()); });
    }

    /// One tap in four does not wait for what it starts, so that the next lands in the middle of it.
    void tapAt(QPoint point)
    {
        act(QString("tap %1 %2").arg(point.x()).arg(point.y()), [&] {
            if (below(4) > 0)
                return driver.tap(point);
            driver.press(point);
            driver.release(point);
        });
    }

    void dragSomewhere()
    {
        const QPoint from = somePoint();
        const QPoint to = somePoint();
        act(QString("drag %1 %2 %3 %4").arg(from.x()).arg(from.y()).arg(to.x()).arg(to.y()),
            [&] { driver.drag(from, to, below(2)); });
    }

    void disturb()
    {
        const int choice = below(16);
        if (choice < 3) {
            act("log in", [&] { ZVUser_Info::hasLogin() ? QString() : logIn(); });
        } else if (choice < 6) {
            const QString kind = oneOf<QString>({"wifi", "wifi", "wifi", "wifi", "4g", "none"});
            act("network " + kind, [&] {
                send({{"event", "network"}, {"kind", kind}, {"name", "Quorin-WiFi"}});
            });
        } else if (choice < 7) {
            act("background", [&] {
                send({{"event", "background"}});
                send({{"event", "foreground"}});
            });
        } else if (choice < 8) {
            // Known push types and a few that this version does not know.
            const QJsonObject payload{{"type", QString::number(below(33))}};
            act("push " + payload["type"].toString(), [&] {
                send({{"event", "push"}, {"payload", payload}, {"opened", true}});
            });
        } else if (choice < 10) {
            act("home", [&] { shell::tabs().jumpHome(); });
        } else if (choice < 14) {
            openSomePage();
        } else {
            changeTheServersMood();
        }
    }

    /// Any registered page, also one that no tap reaches from where the monkey is, over what is open.
    void openSomePage()
    {
        const SweptPage& page = sweptPages()[below(int(sweptPages().size()))];
        act("page " + QString::fromStdString(page.name), [&] {
            if (page.tab)
                shell::tabs().select(*page.tab);
            else
                push(page.make());
        });
    }

    /// The server mends, or from now until its mood changes again every reply fails or is distorted, or the
    /// next one is held back.
    void changeTheServersMood()
    {
        sandbox.restore();
        const auto kinds = distortions();
        const int choice = below(int(kinds.size()) + 3);
        if (choice == 0) {
            act("server mends", [] {});
        } else if (choice == 1) {
            act("server fails", [&] { sandbox.fail(sandbox.everyPath, 500); });
        } else if (choice == 2) {
            // Holding every reply would also hold the requests that queue behind them for a connection,
            // which the driver cannot tell from work that never ends.
            act("server holds the next reply", [&] { sandbox.stallNext(sandbox.everyPath); });
        } else {
            const auto& [name, distortion] = kinds[choice - 3];
            act(QString("server distorts, ") + name, [&] { sandbox.distortResults(distortion); });
        }
        settle();
    }

    QRandomGenerator random{quint32(setting("MONKEY_SEED", 1))};
};

TEST_F(Monkey, FindsNothing)
{
    const int steps = setting("MONKEY_STEPS", 2500);
    printf("seed %d, %d steps\n", setting("MONKEY_SEED", 1), steps);
    for (int left = steps; left > 0; --left)
        step();
    sandbox.restore();
    settle();
}

} // namespace
