#include "support/SandboxTest.h"

void SandboxTest::TearDown()
{
    ScreenTest::TearDown();
    EXPECT_THAT(sandbox.unknownPaths(), testing::IsEmpty()) << "the sandbox has no handler for these paths";
}

void SandboxTest::configure(Configuration& configuration)
{
    const QMap<QString, QString> settings = sandbox.settings();
    for (const auto& [key, value] : settings.asKeyValueRange())
        configuration.set(key, value);
}

void SandboxTest::release(const QString& path)
{
    sandbox.release(path);
    settle();
}
