#include "models/WalletRecords.h"

#include "Common/json/Readers.h"
#include "models/Records.h"

namespace {

/// What the wallet holds of one kind: a missing figure is none held, a negative or unreadable one is unknown.
std::optional<qint64> heldCents(const QJsonValue& object, const QString& key)
{
    const QJsonValue value = object[key];
    if (value.isNull() || value.isUndefined())
        return 0;
    return priceCentsOf(value);
}

} // namespace

WalletEntry WalletEntry::from(const QJsonValue& json)
{
    return {.wallet_type = intForKey(json, "wallet_type"),
            .wallet_title = UQstringForKey(json, "wallet_title"),
            .walletCents = heldCents(json, "wallet_num")};
}

WalletSummary WalletSummary::from(const QJsonValue& json)
{
    WalletSummary summary{.balanceCents = heldCents(json, "balance"),
                          .account = UQstringForKey(json, "account"),
                          .cardDesc = UQstringForKey(json["cardInfo"], "desc"),
                          .cardH5Url = UQstringForKey(json["cardInfo"], "h5_url")};
    if (json["walletList"].isArray())
        summary.walletList = recordsFrom<WalletEntry>(json["walletList"]);
    return summary;
}

MyWalletModel MyWalletModel::from(const QJsonValue& json)
{
    return {.title = UQstringForKey(json, "title"),
            .create_time = UQstringForKey(json, "create_time"),
            .moneyStr = UQstringForKey(json, "moneyStr")};
}

ExchangeCard ExchangeCard::from(const QJsonValue& json)
{
    return {.cardId = intForKey(json, "cardId"),
            .prize_name = UQstringForKey(json, "prize_name"),
            .exchange_money = UQstringForKey(json, "exchange_money"),
            .limit_money = UQstringForKey(json, "limit_money"),
            .end_time = UQstringForKey(json, "end_time"),
            .is_used = intForKey(json, "is_used"),
            .is_expired = intForKey(json, "is_expired")};
}

ExchangeCardList ExchangeCardList::from(const QJsonValue& json)
{
    return {.cardList = recordsFrom<ExchangeCard>(json["cardList"]),
            .desc = UQstringForKey(json, "desc"),
            .h5_url = UQstringForKey(json, "h5_url")};
}
