#pragma once

#include "ads/AdLanding.h"

#include <QJsonValue>
#include <QList>

#include <optional>

/// A partner's answer, as the slot entry that it fills needs it. Each call of a report sends it again.
class PartnerAd {
public:
    virtual ~PartnerAd() = default;

    virtual void displayEvent() const = 0;
    /// Not every partner takes click reports.
    virtual void clickEvent() const {}
    /// Where a tap leads, when the answer decides that and not the entry's `url`.
    virtual std::optional<AdLanding> landing(bool /*isShareable*/) const { return {}; }
};

/// Reports to a partner's trackers. They never say who the user is, and no macro in them is filled.
namespace Tracking {

/// Addresses to request after a number of seconds.
struct Delayed {
    int seconds = 0;
    QStringList addresses;
};

/// The texts of a list; its other members are skipped.
QStringList addressesOf(const QJsonValue& list);
/// An object whose keys are seconds and whose values are lists of addresses.
QList<Delayed> delayTableOf(const QJsonValue& table);

void ping(const QStringList& addresses);
/// These go out even when the advertisement has been closed meanwhile.
void ping(const QList<Delayed>& table);

} // namespace Tracking
