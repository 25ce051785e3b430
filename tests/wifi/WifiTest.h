#pragma once

#include "Common/Notifications.h"
#include "Common/shell/Home.h"
#include "Common/shell/Network.h"
#include "Common/shell/Services.h"
#include "api/NetworkStateCheck.h"
#include "models/UQServiceModel.h"
#include "support/app/PageTest.h"

/// Stands in for the home page and the application's alerts, and notes what they are asked.
struct RecordingHome : shell::Provides<shell::Home>,
                       shell::Provides<shell::Network>,
                       shell::Provides<shell::Services> {
    void reloadNetStatusPrompt() override { calls << "reload"; }
    void reloadNetStatusPrompt(const QJsonObject& prompt) override
    {
        calls << prompt["type"].toString() + ' ' + prompt["title"].toString();
    }
    void btnClick(const UQServiceModel& entry) override { opened = entry; }
    void rightBtnClick() override { bar->setVisible(bar->isHidden()); }
    bool wifiStateViewHashidden() const override { return !bar || bar->isHidden(); }

    void showUqAlert(const QString& account) override { calls << "follow " + account; }
    void showzyPrompt() override { calls << "offer"; }
    void startNetWorkRequest() override { calls << "recheck"; }

    QStringList calls;
    UQServiceModel opened;
    QPointer<View> bar;
};

/// Begins on the hospital's Wi-Fi.
class WifiTest : public PageTest {
protected:
    void didLaunch() override
    {
        PageTest::didLaunch();
        home = &shared<RecordingHome>();
        checkNetwork();
    }

    void moveTo(const QString& kind, const QString& wifiName = {})
    {
        send({{"event", "network"}, {"kind", kind}, {"name", wifiName}});
        checkNetwork();
    }

    void setPolicy(const QString& key, const QString& value) { sandbox.call("sandbox/wifi", {{key, value}}); }
    void setPatient(const QString& key, const QString& value)
    {
        sandbox.addAccount();
        sandbox.call("sandbox/patient", {{"phone", "13800138000"}, {key, value}});
    }

    void checkNetwork()
    {
        Reachability::currentNetWorkState({});
        settle();
        Notifications::AppNetChanged.post(shell::network().status());
        settle();
    }

    RecordingHome* home = nullptr;
};
