#pragma once

#include "platform/controls/Button.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"

#include <QJsonObject>

/// One card order with its state, and the button that pays or uses it where it can be.
class UQVIPCell : public View {
public:
    static constexpr qreal Height = 110;

    explicit UQVIPCell(const Frame& frame);

    void setOrder(const QJsonObject& order);

    /// The button's title.
    Callback<const QString&> onButton;

    /// "付款" for an unpaid order, "使用" for a bought speed-up card, else none.
    static QString buttonTitleOf(const QJsonObject& order);

private:
    ImageView* picture;
    Label* nameLabel;
    Label* statusLabel;
    Label* moneyLabel;
    Label* dateLabel;
    Button* button;
};
