#pragma once

#include <QJsonValue>
#include <QString>

/// How the hospital's network limits this phone.
struct NetLimit {
    bool islimit = false; ///< the bandwidth is short, so video needs a speed-up card
    int type = 0;         ///< the lease of the phone's access

    static NetLimit from(const QJsonValue& json);
};

/// The rate at which the hospital's network runs.
struct NetRate {
    bool net_status = false; ///< the full rate
    QString net_title;       ///< the server's notice about the rate

    static NetRate from(const QJsonValue& json);
};
