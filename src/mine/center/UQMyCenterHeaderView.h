#pragma once

#include "platform/view/View.h"

class ImageView;
class Label;
class MyCenterFigures;

/// The top of my center: the bar's buttons, the user, and the points, cards and health score.
class UQMyCenterHeaderView : public View {
public:
    static constexpr qreal Height = 220;

    struct Actions {
        Action backToPreViewController;
        Action setting;
        Action showMyInfo;
        Action showMyScore;
        Action showMyCards;
        Action showMyHealthPoint;
    };

    UQMyCenterHeaderView(const Frame& frame, const Actions& actions);

    /// Shows the session's user with these numbers; a visitor sees icons in their place.
    void reFresh(const MyCenterFigures& figures);

protected:
    void draw(QPainter& painter) override;

private:
    struct Figure {
        ImageView* icon = nullptr;
        Label* number = nullptr;

        void show(std::optional<int> value, const QString& unit) const;
    };

    void layoutBar(const Actions& actions);
    void layoutUser(const Action& tapped);
    Figure addFigure(int column, const QString& icon, const QString& caption, const Action& tapped);

    ImageView* avatarIv = nullptr;
    Label* nickLabel = nullptr;
    Figure score;
    Figure cards;
    Figure health;
};
