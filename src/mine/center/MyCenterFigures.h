#pragma once

#include "Common/http/RequestError.h"
#include "platform/core/LatestRequest.h"

/// The numbers in my center's header. They are kept while the page is closed, and are 0 for a visitor.
class MyCenterFigures : public QObject {
public:
    /// Follows the session: asks for the user's numbers, or clears them.
    void loginStatusChange();

    int cardCount = 0;
    int scoreNumber = 0;
    int healthPoint = 0;
    int unCompleteTastk = 0;

    /// The session or one of the numbers has changed.
    Signal<> changed;
    /// The server's reason for withholding a number.
    Signal<const QString&> refused;

private:
    OnReply storeIn(int& figure, const QObject* requests);
    void requestFailed(const RequestError& error);

    QString userId;
    /// Owns the callbacks of the latest requests, which a newer round or another user overtakes.
    LatestRequest latest;
};
