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

void SandboxTest::redirectAfterWork(const QString& path)
{
    // Not an ending of the path's own, which would send it on again.
    const QString moved = path + "-moved";
    sandbox.fail(moved, 404);
    sandbox.answerAfterWork(path, sandbox::redirectTo(sandbox.otherAddress() + '/' + moved));
}

void SandboxTest::release(const QString& path)
{
    sandbox.release(path);
    settle();
}
