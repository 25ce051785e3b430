#pragma once

#include "Common/shell/Push.h"
#include "app/push/PushRouter.h"

/// Registers this phone with the push service, and hands its messages to the router.
class PushService : public QObject, public shell::Provides<shell::Push> {
public:
    PushService();

    /// To be called once in a run. A failure is neither shown nor retried.
    void configurePushAPI();
    /// The tabs stand: the messages that were opened before now open.
    void mainInterfaceShown() { router.homeIsShown(); }

    QString registrationID() const override;
    void setAlias(const QString& alias) override;
    void requestHospitalsl(Callback<HospitalPush> done) override;
    void setJpush_hospital(HospitalPush state) override { hospitalPush = state; }
    void didReceiveMessageForApns(const QJsonObject& payload) override;
    void setMovieIsPlaying(bool playing) override { movieIsPlaying = playing; }

    /// Keeps a registration id, unless it is empty.
    static void setWmRegId(const QString& id);
    /// Remembers that the service has taken the tags and the alias, which it tells by the code 0.
    static void tagsAliasCallback(int resultCode);
    /// Opens the system's settings when notifications are not allowed.
    static void testPush();

private:
    void didRegister(const QByteArray& deviceToken);
    void didBindToken();
    /// Does the service's bookkeeping, and tells whether the message may disturb the user.
    bool accept(const PushMessage& message);

    PushRouter router;
    /// Asked of the server until it is known, once in a run.
    HospitalPush hospitalPush = HospitalPush::NotAsked;
    bool movieIsPlaying = false;
};
