#pragma once

#include "Common/http/HttpClient.h"
#include "Common/http/Parameters.h"
#include "ads/AdEntry.h"

/// A partner has not delivered: it had no advertisement, or something failed.
using OnAdMiss = Callback<AdStatistic>;

/// What the partner clients share. A request ends in exactly one callback, never from inside the call, and
/// is seen through even when whoever asked has gone. It carries nothing of the user's session.
struct PartnerCall {
    using Reader = std::function<void(const QJsonValue&)>;

    /// The entry whose log is told of a miss; none for a client that logs nothing.
    AdEntryPtr entry;
    OnAdMiss failure;

    /// Whether partners/`name` and the keys are set. A partner without them has no advertisement: the call
    /// then ends by itself.
    bool require(const QString& name, const QStringList& keys = {}) const;
    /// `read` gets the reply whatever its HTTP status, undefined when it is not JSON.
    void send(HttpRequest request, const Reader& read) const;
    void miss(AdStatistic reason) const;
};

/// Partners' servers expect punctuation such as ":" and "(" bare, so a value is escaped only where it could
/// change the query or may stand in no address.
QString partnerQuery(const Parameters& parameters);
/// A POST of a ready-made text.
HttpRequest partnerPost(const QString& url, const QByteArray& body,
                        const QString& contentType = "application/x-www-form-urlencoded");
