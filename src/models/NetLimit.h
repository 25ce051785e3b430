#pragma once

#include <QJsonValue>

/// How the hospital's network limits this phone.
struct NetLimit {
    bool islimit = false; ///< the bandwidth is short, so video needs a speed-up card
    int type = 0;         ///< the lease of the phone's access

    static NetLimit from(const QJsonValue& json);
};
