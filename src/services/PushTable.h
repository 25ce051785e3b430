#pragma once

#include "models/PushMessage.h"

class NavigationStack;
class Page;

/// What a push message of one type does. Every type has its row in one table.
struct PushRoute {
    /// How a message that the user has opened reaches its page.
    enum class Delivery {
        /// Acts over whatever is shown, also when it comes through the push service's own channel.
        Acts,
        /// Opens at once.
        AtOnce,
        /// Returns to the home tab at once, and opens its page when the home tab is showing.
        FromHome,
        /// Is handed to the home page, which opens it when the login allows.
        HandedOn,
        /// The same, and returns to the home tab first.
        HandedOnFromHome,
    };

    PushType type;
    Delivery delivery;
    /// Its page shows the user's own records, and has nothing for a visitor: it opens once a login has
    /// settled, or leads to the login page. Other pages ask a visitor to log in for what needs it.
    bool waitsForLogin;
    /// Shown while the application is active.
    const char* banner;
    /// The page that it opens, made for the caller to push; or else what it does.
    Page* (*page)(const PushMessage&) = nullptr;
    void (*open)(const PushMessage&, NavigationStack*) = nullptr;
    /// The banner of a booking message whose status is not "1": the doctor's hours have been called off.
    const char* cancelledBanner = nullptr;
};

/// The row of the type; the last row, a web page at the message's address, for a type that has none.
const PushRoute& pushRouteOf(PushType type);

QString pushBannerText(const PushMessage& message);

/// The page that the message's type makes for the caller to push, if it makes one.
Page* pushPageOf(const PushMessage& message);