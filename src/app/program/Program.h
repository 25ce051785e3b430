#pragma once

#include "app/ZVAppDelegate.h"
#include "app/program/ControlSocket.h"
#include "app/program/Options.h"
#include "platform/core/Runtime.h"
#include "platform/pages/Window.h"

/// The running application with its window, as `quorin` and `quorin-drive` both start it.
class Program {
public:
    /// To be called before the QApplication is made.
    static void prepareProcess();
    /// Starts reading the desktop's font configuration while the window is made: once the QApplication
    /// stands for good and the profile is claimed.
    static void readFontsAhead();

    /// The caller has claimed the profile. `address` is one that another application asks us to open.
    Program(Configuration settings, const QString& profileFolder, const QString& address = {});

private:
    QString answer(const QJsonObject& message);

    Runtime runtime;
    Window window;
    std::optional<ZVAppDelegate> delegate;
    std::optional<ControlSocket> control;
};
