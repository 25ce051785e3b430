#pragma once

#include "platform/core/Callback.h"

#include <QHash>
#include <QJsonObject>
#include <QUrl>

/// A page's call of a handler. It may be kept, and answered later.
struct BridgeMessage {
    QJsonValue data;
    /// Scheme, host and port of the calling page, which the page cannot forge. Empty when it has none.
    QUrl origin;
    /// Reaches the page's reply function, once, and only while that very page is still loaded.
    Callback<const QJsonValue&> reply;
};

/// Named messages between a web view's top page and the application. Frames have no bridge.
/// The page's side is `QuorinBridge`, in bridge.js.
class WebBridge : public QObject {
public:
    using Handler = Callback<const BridgeMessage&>;

    /// A call of a name that has no handler is never answered.
    void registerHandler(const QString& name, Handler handler);
    /// Hands data to the page's `QuorinBridge.onMessage`.
    void send(const QJsonValue& data, Callback<const QJsonValue&> onReply = {});
    /// Forgets the handlers, and the replies that are awaited.
    void reset();

    // For the web view.
    /// Carries a message to the given document, or to the current one when none is named.
    Callback<const QString& /*document*/, const QJsonObject&> deliver;
    void receive(const QString& document, const QUrl& origin, const QJsonObject& message);

private:
    QHash<QString, Handler> handlers;
    QHash<int, Callback<const QJsonValue&>> awaited;
    int lastId = 0;
};
