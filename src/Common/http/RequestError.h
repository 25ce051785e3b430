#pragma once

#include "platform/core/Callback.h"

#include <QJsonValue>
#include <QString>

/// Why a request failed: no network, a broken exchange, a reply that is no envelope, or a refusal.
struct RequestError {
    enum class Kind {
        NoNetwork, ///< nothing was sent
        Transport, ///< the exchange broke, or the HTTP status was not a success
        BadReply,  ///< the server answered with something other than a reply envelope
        Refusal,   ///< the envelope's `code` was not one that the call grants
    };

    enum Code {
        Unknown = -1,
        BadAddress = -1000,
        TimedOut = -1001,
        CannotConnect = -1004,  ///< the request never left: no connection was made
        ConnectionLost = -1005, ///< the connection broke, or the reply made no sense, after the request left
        BadRedirect = -1007,
        NoNetwork = -1009,
        BadReply = -1011, ///< a bad HTTP status, or a refusal
        BadContentType = -1016,
        TooLarge = -1103,
        UntrustedCertificate = -1202,
        NotJson = 3840,
        LoadFailed = 201,
    };

    /// The server answered and said no; the text becomes the description.
    static RequestError refusal(const QString& text, int code = BadReply);
    /// The domain "加载失败" with code 201 and no description.
    static RequestError loadError();

    /// What to tell the user: the engine's message, else the description, else the load error's text.
    /// Empty only for a refusal that gave no reason.
    QString message() const;
    bool isNoNetwork() const { return code == NoNetwork; }
    bool isUnauthorized() const { return httpStatusCode == 401; }
    bool isRefusal() const { return kind == Kind::Refusal; }
    /// The server answered: with a refusal, or with something that is no envelope.
    bool isAnswer() const { return kind == Kind::Refusal || kind == Kind::BadReply; }
    /// A refusal whose envelope said this `code`.
    bool refusedWith(const QString& serverCode) const;
    /// A change whose outcome is not known: the server may have done the work. Its answer was lost (the
    /// connection closed, the time ran out), or cannot be read, or is a status of 500 or more, or came after
    /// a server sent the request on. Not so for a read, for a refusal, for another HTTP status that the first
    /// server chose, or for a request that never left.
    bool mayHaveBeenDone() const;

    QString domain = "NSURLErrorDomain";
    int code = Unknown;
    QString description;
    /// Set by the engine: the HTTP status, 0 without a reply, -1009 without a network.
    int httpStatusCode = 0;
    /// Set by the engine: the text for the user.
    QString errorMessage;
    /// Set by the engine for a request that only reads, which leaves nothing done however it fails.
    bool readsOnly = false;
    /// Set by the engine: the answer came from a server that had the request from another.
    bool wasRedirected = false;
    Kind kind = Kind::Transport;
    /// For a refusal or a bad reply: the envelope's `code` and `errorMsg`, as the server sent them.
    QString serverCode;
    QString errorMsg;
};

using OnReply = Callback<const QJsonValue&>;
using OnError = Callback<const RequestError&>;
