#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

/// One column of the wallet's middle block.
struct WalletEntry {
    /// 1 is the balance; anything else health money.
    int wallet_type = 0;
    QString wallet_title;
    /// None for an absurd amount; a missing one is 0.
    std::optional<qint64> walletCents = 0;

    static WalletEntry from(const QJsonValue& json);
};

/// What the wallet shows above its flows.
struct WalletSummary {
    /// None for an absurd amount; a missing one is 0.
    std::optional<qint64> balanceCents = 0;
    /// Empty while none is bound.
    QString account;
    /// None when the reply gave no list, which leaves the columns as they were.
    std::optional<QList<WalletEntry>> walletList;
    QString cardDesc;
    /// The page where exchange cards are had; empty for none.
    QString cardH5Url;

    static WalletSummary from(const QJsonValue& json);
};

/// One row of the account flows.
struct MyWalletModel {
    QString title;
    QString create_time;
    QString moneyStr;

    static MyWalletModel from(const QJsonValue& json);
};

/// A card worth some health money, to be exchanged into the wallet.
struct ExchangeCard {
    int cardId = 0;
    QString prize_name;
    QString exchange_money;
    QString limit_money;
    QString end_time;
    int is_used = 0;
    int is_expired = 0;

    /// Whether a tap offers to use it.
    bool isUsable() const { return is_used != 1 && is_expired != 1; }
    /// Whether it is drawn as used or expired.
    bool looksSpent() const { return is_used != 0 || is_expired != 0; }

    static ExchangeCard from(const QJsonValue& json);
};

struct ExchangeCardList {
    QList<ExchangeCard> cardList;
    /// The title of the button that leads to more cards.
    QString desc;
    QString h5_url;

    static ExchangeCardList from(const QJsonValue& json);
};
