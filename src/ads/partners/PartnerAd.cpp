#include "ads/partners/PartnerAd.h"

#include "Common/json/Readers.h"
#include "api/AdPings.h"
#include "platform/core/Clock.h"
#include "platform/core/Runtime.h"

QStringList Tracking::addressesOf(const QJsonValue& list)
{
    QStringList addresses;
    for (const QJsonValue member : list.toArray()) {
        if (member.isString())
            addresses << member.toString();
    }
    return addresses;
}

QList<Tracking::Delayed> Tracking::delayTableOf(const QJsonValue& table)
{
    QList<Delayed> rows;
    for (const QString& seconds : table.toObject().keys())
        rows.append({intOf(seconds), addressesOf(table[seconds])});
    return rows;
}

void Tracking::ping(const QStringList& addresses)
{
    for (const QString& address : addresses)
        UQPointsShopRequest::httpAsynchronousRequest(address);
}

void Tracking::ping(const QList<Delayed>& table)
{
    for (const Delayed& row : table)
        Clock::after(std::max(row.seconds, 0) * 1s, {appLifetime(), [row] { ping(row.addresses); }});
}
