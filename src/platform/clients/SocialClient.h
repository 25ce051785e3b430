#pragma once

#include "platform/core/NotificationCenter.h"

#include <QImage>

/// The WeChat, QQ and Weibo clients. None is installed, except that on a simulated device the user picks
/// the outcome. Every request is followed by one Answered, never from inside the call.
namespace SocialClient {

enum class Service { WeChat, QQ, Weibo };
enum class Target { WeChatTimeline, WeChatChat, Weibo, QQ };

/// A link when it has an address, and a picture otherwise.
struct Share {
    Target target;
    QString title;
    QString description;
    QString url;
    QString text;       ///< the post itself, on Weibo
    QImage image;       ///< the shared picture, or a link's thumbnail
    QString previewUrl; ///< QQ takes a link's thumbnail by address
};

struct Answer {
    enum class Kind { Share, Authorization };
    enum class Outcome { Done, Cancelled, Failed, Unavailable };

    Service service;
    Kind kind;
    Outcome outcome;
    /// What a granted authorisation brings: a code from WeChat, tokens from the others.
    QString code;
    QString accessToken;
    QString refreshToken;
    QString userId;
    /// The state of the request that an authorisation answers.
    QString state;

    bool succeeded() const { return outcome == Outcome::Done; }
};

inline constexpr Notification<Answer> Answered{"socialClientAnswered"};

bool isInstalled(Service service);
/// Switches to the client's own application; false when it is not installed.
bool openApplication(Service service);
void share(const Share& message);
void authorize(Service service, const QString& scope, const QString& state = {});

/// What a simulated device was asked to share in this run, whatever the outcome.
QList<Share> simulatedShares();

} // namespace SocialClient
