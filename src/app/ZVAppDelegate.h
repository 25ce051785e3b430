#pragma once

#include <QObject>

/// Starts the application in the current runtime and window, and answers the outside world for it.
class ZVAppDelegate : public QObject {
public:
    /// `address` is the one the application was started to open, if any.
    void didFinishLaunching(const QString& address = {});
    /// An address from another application.
    void openURL(const QString& address);
};
