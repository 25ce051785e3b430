#pragma once

#include "platform/view/View.h"

class Label;
class Picture;

/// The user's points and wallet balance, side by side.
class AwardScoreAndWalletView : public View {
public:
    static constexpr qreal Height = 80;

    explicit AwardScoreAndWalletView(const Frame& frame);

    void setFigures(const QString& points, qint64 balanceCents);
    /// Back to "--", as it is made.
    void clearFigures();

    Action onPoints;
    Action onWallet;

private:
    /// Returns the label for the half's figure.
    Label* addHalf(qreal x, const Picture& icon, const QString& caption, Action action);

    Label* lbLeftfeContent;
    Label* lblRightContent;
};
