#pragma once

#include "Common/http/RequestError.h"
#include "platform/core/LatestRequest.h"

/// The numbers in my center's header. They are kept while the page is closed, and are unknown for a visitor
/// and until their first load succeeds.
class MyCenterFigures : public QObject {
public:
    /// Follows the session: asks for the user's numbers, or clears them.
    void loginStatusChange();

    std::optional<int> cardCount;
    std::optional<int> scoreNumber;
    std::optional<int> healthPoint;
    int unCompleteTastk = 0;

    /// The session or one of the numbers has changed.
    Signal<> changed;
    /// The server's reason for withholding a number.
    Signal<const QString&> refused;

private:
    Callback<int> storeIn(std::optional<int>& figure);
    void requestFailed(const RequestError& error);

    QString userId;
    /// Owns the callbacks of the present user's requests.
    LatestRequest requests;
};
