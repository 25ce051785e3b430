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
    /// An address from another application. It opens no page. False when it is an outside client's answer:
    /// those come only through the client itself, so that an address cannot fake a payment or a login.
    bool openURL(const QString& address);

    void layoutNotificationAndLocation() override;
    void checkVersion() override;
    void jumpAppstore() override;
    void showTokenLoseAlert() override;
    void showLogoutErrerPrompt() override;
    void popMainPage() override;
    bool authorizeComplete() const override;

private:
    struct Collaborators;
    const std::unique_ptr<Collaborators> parts;
    bool hasStartedLocationAndPush = false;
};
