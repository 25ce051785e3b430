#pragma once

#include <QObject>
#include <QPointer>

class UQAlertView;

/// Some hospitals open their Wi-Fi only to those who follow their WeChat account; this alert says so.
class FollowAccountAlert : public QObject {
public:
    /// Once after each change of network, and never over the home page, which has its own prompt.
    void show(const QString& accountName);
    /// Closes this alert and the real-name one.
    void hideAlertView();

private:
    void close();
    void showSteps();

    QPointer<UQAlertView> uqAlert;
    QPointer<QObject> stepsPage;
};
