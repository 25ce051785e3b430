#pragma once

#include "Common/shell/Application.h"

#include <QObject>
#include <memory>

/// Starts the application in the current runtime and window, and answers the outside world for it.
class ZVAppDelegate : public QObject, public shell::Provides<shell::Application> {
public:
    ZVAppDelegate();
    ~ZVAppDelegate() override;

    /// `address` is the one the application was started to open, if any.
    void didFinishLaunching(const QString& address = {});
    /// An address from another application.
    void openURL(const QString& address);

private:
    struct Collaborators;
    const std::unique_ptr<Collaborators> parts;
};
