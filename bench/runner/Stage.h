#pragma once

#include "sandbox/server/Sandbox.h"

#include <QProcess>
#include <QTemporaryDir>

/// Where the measured processes play: a loopback sandbox, and for each process a fresh copy of the profile
/// of a returning user who is logged in and has nothing cached.
class Stage {
public:
    enum class Who { Application, Bare };
    enum class PixelRatio { AsSet, Two };

    Stage();

    /// Plays a scene in `bench-app` or `bench-bare`, and answers with its report.
    QJsonObject play(Who who, const QStringList& scene, PixelRatio ratio = PixelRatio::AsSet);

    struct Running {
        std::unique_ptr<QProcess> process;
        double millisecondsToFirstFrame = 0;

        ~Running();
    };
    /// Starts `quorin` itself, or the empty window, and waits for its first frame.
    void launch(Who who, Running& running);

    sandbox::Sandbox sandbox;
    /// The login record of the user whom the application plays.
    QJsonObject account = sandbox.addAccount();

private:
    QStringList freshProfileArguments();

    QTemporaryDir folder;
    int profiles = 0;
};
