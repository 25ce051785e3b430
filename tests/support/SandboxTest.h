#pragma once

#include "platform/core/Clock.h"
#include "sandbox/server/Sandbox.h"
#include "support/ScreenTest.h"

/// A ScreenTest whose hosts are a fresh sandbox on the test's clock. A request for a path that the
/// sandbox does not know fails the test.
class SandboxTest : public ScreenTest {
protected:
    void TearDown() override;
    void configure(Configuration& configuration) override;
    int stalledWork() override { return sandbox.stalledCount(); }

    /// Lets the held requests of a path go on, and waits for their replies to be taken in.
    void release(const QString& path = sandbox::Sandbox::everyPath);
    /// Lets the path do its work, then sends the request on to another host, which answers 404.
    void redirectAfterWork(const QString& path);

    sandbox::Sandbox sandbox{{.clock = Clock::now}};
};
