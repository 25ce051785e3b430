#pragma once

#include "Common/text/Quantities.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QUrl>

#include <optional>

// The records of the points mall. Amounts in yuan are kept as the server wrote them, for showing, and are
// reckoned in cents where the phone computes with them.

/// A goods of the mall, in its lists and on its detail page.
struct UQGoodsDetailModel {
    enum Restraint { NoLimit = 0, LimitedQuantity = 1, LimitedTime = 2, Holiday = 3 };

    QString goodsId;
    QString goodsNum;
    QString goodsName;
    QString score; ///< price in points
    QString money; ///< price in yuan
    QString deductibleScore;
    QString deductibleMoney; ///< yuan that the deductible points cover
    QUrl smallImgUrl;
    QUrl imgUrl;
    QString exchangeExplanation;
    QString commodityExplanation;
    QStringList imgList;
    int restraint = NoLimit;
    bool restraintEnd = false; ///< sold out, or the time is up
    qint64 numerical = 0;      ///< what is left: pieces, or seconds for a time limit
    int category = 0;          ///< 3: sent to a delivery address
    int type = 0;              ///< 1: bought with money, 2: with points
    int isAdded = 0;           ///< non-zero: taken off the shelves

    bool isNeedAddressInfo() const { return category == 3; }
    bool isPayWithPoints() const { return type == 2; }
    bool isOffSale() const { return isAdded != 0; }

    static UQGoodsDetailModel from(const QJsonValue& json);
};

struct UQGoodsCategoryModel {
    /// Category 1 holds the speed cards.
    int goodsCategoryType = 0;
    QString name;
    QUrl imgUrl;

    static UQGoodsCategoryModel from(const QJsonValue& json);
};

/// A code or a card that an order brought.
struct OrderCard {
    QString card_word; ///< a coupon's code
    QString card_num;
    QString password;

    static OrderCard from(const QJsonValue& json);
};

/// One order as its detail page shows it.
struct UQOrderDetailModel {
    QString orderid;
    QString orderMoney; ///< in yuan, as the server wrote it
    QString quantity;
    QString orderStatus; ///< "0" unpaid, "1" completed, "2" cancelled, "3" paid goods awaiting delivery
    QString scoreGoodsId;
    QString scoreGoodsScore;
    QString scoreGoodsPrice;
    QString scoreGoodsName;
    QString scoreGoodsImg;
    QString orderTime;
    QString deductibleScore;
    QString deductibleMoney;
    QString addressId;
    QString userName;
    QString msisdn;
    QString province;
    QString city;
    QString area;
    QString street;
    QString totalPrice;
    QString desc;
    QString validityTime;
    QString orderScore;
    QList<OrderCard> cardList; ///< the first counts: a coupon's code, or a card's number and password
    int proType = 0;           ///< 1 to 3 goods, 4 a coupon code, 5 a card with number and password
    int type = 0;              ///< 1 points, 2 money, 3 money with a points deduction
    QString favorableDesc;
    QString favorable; ///< a discount in yuan; when not zero it stands in for the deduction
    QString surplusTime;

    bool isShowAddressInfo() const { return !province.isEmpty(); }
    QString getUserNameAndPhone() const { return userName + " " + msisdn; }
    QString getAddressString() const { return province + city + area + street; }
    /// The first card; an empty one without cards.
    OrderCard firstCard() const;

    static UQOrderDetailModel from(const QJsonValue& json);
};

/// An order that money must still pay.
struct UQOrderResult {
    QString goodsName;
    QString goodsSummary;
    QString orderId;
    /// What is left to pay, in yuan as the server wrote it; "0" when points paid everything.
    QString totalPrice;

    /// None when the server's total is missing or no amount.
    std::optional<qint64> totalCents() const;

    static UQOrderResult from(const QJsonValue& json);
};

/// An order that points paid.
struct UQOrderResultForPoints {
    /// A coupon's code, or a card's number and password.
    struct Card {
        QString card_word;
        QString card_num;
        QString password;
    };

    QString score;
    QString time; ///< the end of the coupon's or card's validity
    QList<Card> list;
    int proType = 0;

    /// What the exchange cost; none when the server did not say, or said what is no count of points.
    std::optional<qint64> points() const;

    static UQOrderResultForPoints from(const QJsonValue& json);
};

/// What the server says of a goods before it is ordered.
struct UQOrderComfirmModel {
    QString goodsName;
    qint64 goodsMoneyCents = 0; ///< the unit price
    QString goodsMoney;
    qint64 userScore = 0;
    qint64 goodsScore = 0; ///< the unit price in points
    qint64 deductibleScore = 0;
    qint64 deductibleMoneyCents = 0;
    QString deductibleMoney;
    int category = 0;

    static UQOrderComfirmModel from(const QJsonValue& json);
};

/// A delivery address.
struct UQAddressModel {
    /// The fixed zip code that the server takes for every address.
    static inline const QString ZipCode = QStringLiteral("310000");

    QJsonValue addressid = QJsonValue(QJsonValue::Undefined); ///< undefined for a new address
    QString name;
    QString phone;
    QString province;
    QString city;
    QString area;
    QString street;
    QString postCode;
    QJsonValue isDefaultAddress;

    bool isNew() const { return addressid.isUndefined(); }
    QString idText() const;
    /// The form that the address calls send.
    QJsonObject getDic() const;
    QString getAddressString() const { return province + city + area + street; }
    QString getString() const { return province + city + area; }

    static UQAddressModel from(const QJsonValue& json);
};

/// One row of the user's orders.
struct UQOrderModel {
    QString recoredId; ///< the row id that detail and cancel take
    QUrl imageUrl;
    QString goodsName;
    QString goodsNum;
    QString totalPrice;  ///< in yuan, of a money order, before a points deduction
    QString orderMoney;  ///< in yuan, what money pays of it: paid, or still due
    QString orderId;     ///< the order number that payment takes
    int orderStatus = 0; ///< 1 completed, 2 cancelled, 3 paid goods awaiting delivery
    int type = 0;        ///< 1 money, 2 points
    QString orderScore;
    QString goodsId;

    /// What money pays, as the server wrote it: the order's money, else its total. Empty when neither is a
    /// price.
    QString moneyPaid() const;

    static UQOrderModel from(const QJsonValue& json);
};

/// A card order: a membership, speed or TV card.
struct ZVOrderInfo {
    QString order_id;
    /// In yuan with two decimals; as the server wrote it when that is no amount, so that payment refuses it.
    QString order_money = QStringLiteral("0.00");
    QString order_status; ///< "0" waiting for payment
    QString quantity;
    QString score_goods_desc;
    QString score_goods_id;
    QString score_goods_img;
    QString score_goods_name;
    bool is_user = false;  ///< the card has been used
    qint64 total_time = 0; ///< minutes of speed-up
    int is_cancel = 0;     ///< 11 trade closed, 12 cancelled
    bool is_PPTCard = false;
    QString order_type; ///< what paid for it: "score", "money" or "0" for money
    QString create_time;
    qint64 score_goods_score = 0; ///< the points of one card, where points paid for it

    bool isPaidWithPoints() const { return order_type == "score"; }
    /// What points paid for the order, where they did.
    qint64 totalScore() const;

    /// The price of one card, "0.00" when the quantity is no positive number.
    QString goodsPrice() const;

    static ZVOrderInfo from(const QJsonValue& json);
};

/// The card or goods order of an order reply, handed on to payment.
struct UQVIPModel {
    QString is_cancel;
    QString is_used;
    QString modify_time;
    QString order_id;
    QString order_money;
    QString order_status;
    QString order_type;
    QString pro_type;
    QString score_goods_id;
    QString score_goods_name;
    QString score_goods_img;
    QString score_goods_price;
    QString score_goods_score;
    QString quantity;
    QString total_time;
    QString create_time;
    QString refund_status;
    QString is_validity;
    ZVOrderInfo info;

    static UQVIPModel from(const QJsonValue& json);
};

/// A way to pay for an order.
struct UQPaymentModel {
    enum Way { Alipay = 1, Bank = 2, Balance = 3 };

    QString pay_name;
    QString desc;
    QString discount;
    QUrl img_url;
    QString pay_money;
    int typeId = 0;
    QString reduce_img_url;
    QString surplus_time;
    QString rest_money;

    static UQPaymentModel from(const QJsonValue& json);
};

/// Whether the stock allows paying for an order.
struct UQStockCheck {
    bool canBuy = false;
    QString mes;    ///< why not
    QString zh_url; ///< the bank's page, for paying by bank
    static UQStockCheck from(const QJsonValue& json);
};
