#pragma once

#include "models/WalletRecords.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"

/// The wallet's blue header: back button, balance and the bound Alipay account.
class MyWalletTopView : public View {
public:
    static constexpr qreal Height = 180;

    explicit MyWalletTopView(const Frame& frame);

    void setData(const WalletSummary& summary);

    Action backCallback;
    /// The account button was tapped.
    Action onModifyAlipay;

    Label* lblMoney;
    Button* btnAlipay;
};

/// The two columns of balance and health money.
class MyWalletMidView : public View {
public:
    static constexpr qreal Height = 80;

    explicit MyWalletMidView(const Frame& frame);

    /// A column that the list does not name keeps what it showed.
    void setData(const WalletSummary& summary);

    Label* lblLeftContent;
    Label* lblLeftNumber;
    Label* lblRightContent;
    Label* lblRightNumber;

private:
    void addColumn(qreal left, const QString& caption, qreal captionWidth, qreal subtitleWidth,
                   const QString& subtitle, Label*& content, Label*& number);
};

/// The row that leads to the exchange cards.
class MyWalletTaskMoreView : public View {
public:
    static constexpr qreal Height = 48;

    explicit MyWalletTaskMoreView(const Frame& frame);

    void setData(const WalletSummary& summary);

    Action onMore;
    Label* lblTitle;
};

/// Withdrawing at the left, health money at the right.
class MyWalletBottomView : public View {
public:
    static constexpr qreal Height = 40;

    explicit MyWalletBottomView(const Frame& frame);

    /// Withdrawing waits until the wallet has been read.
    void setWithdrawable(bool withdrawable);

    Action onLeft;
    Action onRight;
    Button* btnBalance;
    Button* btnHealth;
};

/// One account flow.
class MyWalletLogCell : public View {
public:
    static constexpr qreal Height = 60;

    explicit MyWalletLogCell(const Frame& frame);

    void setData(const MyWalletModel& flow);

    Label* lblTitle;
    Label* lblTime;
    Label* lblNumber;
};

namespace MyWalletText {
/// "12.34" in one size and colour, the tip after it in another; "--" alone for an unknown amount.
void setNumberText(Label* label, std::optional<qint64> cents, const QString& tip, qreal size, qreal tipSize,
                   const QColor& color, const QColor& tipColor);
} // namespace MyWalletText
