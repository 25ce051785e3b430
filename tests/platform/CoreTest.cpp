#include "platform/core/LatestRequest.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/SecretStore.h"
#include "platform/core/UserDefaults.h"
#include "support/FullDisk.h"
#include "support/ScreenTest.h"

#include <QFile>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Core = ScreenTest;

void writeFile(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

TEST_F(Core, NothingRunsAfterItsOwnerIsGone)
{
    constexpr Notification<int> Changed{"changed"};
    int calls = 0;
    auto page = std::make_unique<QObject>();
    const Callback<int> callback{page.get(), [&] { ++calls; }};
    Changed.observe({page.get(), [&](int amount) { calls += amount; }});
    Clock::after(1s, {page.get(), [&] { ++calls; }});
    Changed.post(10);

    page.reset();
    callback(1);
    Changed.post(10);
    advance(2s);

    EXPECT_EQ(calls, 10);
}

TEST_F(Core, OnlyTheLatestRequestIsHeard)
{
    LatestRequest latest;
    QStringList heard;
    const auto ask = [&](const QString& name) {
        return Callback<>{latest.renew(), [&heard, name] { heard << name; }};
    };
    const auto first = ask("first");
    const auto second = ask("second");
    first();
    second();
    EXPECT_TRUE(latest.isPending());
    latest.drop();
    second();
    EXPECT_FALSE(latest.isPending());
    EXPECT_EQ(heard, QStringList{"second"});
}

TEST_F(Core, DelaysRunInOrderAndIgnoreTheWallClock)
{
    std::vector<QString> log;
    Timer beat;
    Timer cancelled;
    beat.repeat(400ms, {&owner, [&] { log.push_back("beat"); }});
    cancelled.start(100ms, {&owner, [&] { log.push_back("cancelled"); }});
    Clock::after(500ms, {&owner, [&] { log.push_back("once"); }});
    cancelled.stop();

    Clock::setNow(startTime().addDays(1));
    advance(1s);

    EXPECT_THAT(log, ElementsAre("beat", "once", "beat"));
    EXPECT_EQ(Clock::now(), startTime().addDays(1).addSecs(1));
}

TEST_F(Core, DefaultsSurviveARestartAndADamagedFileIsSetAside)
{
    UserDefaults::set("city", "上海");
    restart();
    EXPECT_EQ(UserDefaults::text("city"), "上海");

    const QString path = profilePath("defaults.json");
    quit();
    writeFile(path, "{\"city\": \"上");
    launch();
    EXPECT_FALSE(UserDefaults::contains("city"));
    EXPECT_TRUE(QFile::exists(path + ".damaged"));
}

TEST_F(Core, AFullDiskLeavesEveryStoreAsItWas)
{
    UserDefaults::set("city", "上海");
    SecretStore::set("token", "abc", SecretStore::WithoutKeyring::KeepInFile);
    {
        const FullDisk full;
        UserDefaults::set("city", "北京市朝阳区");
        SecretStore::set("token", "a longer token than before", SecretStore::WithoutKeyring::KeepInFile);
        EXPECT_EQ(UserDefaults::text("city"), "北京市朝阳区");
    }
    restart();
    EXPECT_EQ(UserDefaults::text("city"), "上海");
    EXPECT_EQ(SecretStore::value("token"), "abc");
    EXPECT_FALSE(QFile::exists(profilePath("defaults.json.damaged")));

    UserDefaults::set("city", "北京");
    restart();
    EXPECT_EQ(UserDefaults::text("city"), "北京");
}

TEST_F(Core, ABadSettingsFileNamesTheFileTheLineAndTheKey)
{
    const QString path = profilePath("quorin.ini");
    const auto problem = [&]() -> std::string {
        try {
            Configuration::load(path);
            return "";
        } catch (const Configuration::Problem& found) {
            return found.text.toStdString();
        }
    };
    EXPECT_THAT(problem(), HasSubstr("quorin.ini: cannot be read"));

    const std::pair<QByteArray, std::string> cases[] = {
        {"[hosts]\ndefault\n", "quorin.ini:2"},
        {"[keys]\nsalt=x\n", "quorin.ini: hosts/default is not set"},
        {"[hosts]\ndefault=http://a.example\nuser=a.example\n", "quorin.ini:3: hosts/user=a.example is not"},
        {"[hosts]\ndefault=http://a.example\n[device]\nnetwork=banana\n",
         "quorin.ini:4: device/network=banana"},
        {"[device]\nsimulated=ja\n[hosts]\ndefault=http://a.example\n", "quorin.ini:2: device/simulated=ja"},
        {"[hosts]\ndefault=http://a.example\n[device]\nads=some\n", "quorin.ini:4: device/ads=some"},
        {"[hosts]\ndefault=http://a.example\n[tls]\nca_file=/nowhere/ca.pem\n",
         "quorin.ini:4: tls/ca_file=/nowhere/ca.pem names no file"},
    };
    for (const auto& [contents, expected] : cases) {
        writeFile(path, contents);
        EXPECT_THAT(problem(), HasSubstr(expected));
    }

    writeFile(path,
              "; note\n[hosts]\ndefault = http://a.example\ntrusted=b.example, c.example\n[keys]\nk=a=b;c\n"
              "[device]\nsimulated=false\nnetwork=4g\nads=\n[tls]\nca_file="
                  + path.toUtf8() + "\n");
    const Configuration loaded = Configuration::load(path);
    EXPECT_THAT(loaded.list("hosts/trusted"), ElementsAre("b.example", "c.example"));
    EXPECT_EQ(loaded.value("keys/k"), "a=b;c");
}

} // namespace
