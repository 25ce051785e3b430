#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

/// A card that the card shop sells, for points or for money.
struct ProductInfo {
    QString id;
    QString productName;
    QString pay_desc;
    QString img_simple_url;       ///< its picture where points buy it
    QString money_img_simple_url; ///< its picture where money buys it
    QString money;                ///< the price in yuan, as the server wrote it
    /// None where the price is no price: such a card is shown but never ordered.
    std::optional<qint64> priceCents;
    int score = 0;         ///< the points that buy it, 0 when only money does
    qint64 total_time = 0; ///< minutes of speed-up

    /// Whether money can order it: only at a price.
    bool isForSale() const { return priceCents.has_value(); }

    static ProductInfo from(const QJsonValue& json);
};

/// One titled block of a card's description.
struct ProductDescInfo {
    QString title;
    QString content;

    static ProductDescInfo from(const QJsonValue& json);
};

/// A card with the blocks that describe it, as its detail reply gives them.
struct ZVProductDetailInfo {
    ProductInfo product;
    QString img_url; ///< its large picture
    QList<ProductDescInfo> pro_desc;

    static ZVProductDetailInfo from(const QJsonValue& json);
};
