#pragma once

#include "app/push/PushBanner.h"
#include "models/PushMessage.h"

/// Takes a push message to its page by the road and at the time that its type's row gives.
class PushRouter : public QObject {
public:
    /// The user has opened the message.
    void didReceiveMessageForApns(const PushMessage& message);
    /// Announces the message in the banner, from which the user may open it.
    void didReceiveMessageOnUIApplicationStateActive(const PushMessage& message);
    /// A message of the push service's own channel, whose type and address come with its extras. One that
    /// acts, acts at once.
    void networkDidReceiveMessage(const PushMessage& message, const PushMessage& extras);
    /// The tabs stand, with the home page: the messages that were opened before, as under the splash, take
    /// their way now, in the order that they came.
    void homeIsShown();

private:
    /// Returns to the home tab, and opens the message's page once the home tab is showing.
    void showPushView(const PushMessage& message);
    /// Gives the message to the home page once the home tab is showing.
    void handToHome(const PushMessage& message);

    PushBanner banner;
    /// Until there is a home to return to and to hand messages on to, only those that act over whatever is
    /// shown go their way.
    QList<Action> keptForHome;
};
