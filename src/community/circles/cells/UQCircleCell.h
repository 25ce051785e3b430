#pragma once

#include "models/UQMoreCircleModel.h"
#include "platform/view/View.h"

class Button;
class Hairline;
class ImageView;
class Label;

/// The row of one circle: picture, name, members and the join button.
class UQCircleCell : public View {
public:
    static constexpr qreal Height = 70;
    static constexpr qreal CompactHeight = 60;

    explicit UQCircleCell(const Frame& frame);

    void initCell(const UQMoreCircleModel& circle);
    /// Only the picture and the name, for picking a circle.
    void adjustForSelectCircle();

    /// The join button, tapped by a logged-in user.
    Callback<const UQMoreCircleModel&> didTapButton;

    ImageView* const icon;
    Label* const nameLabel;
    Button* const joinButton;
    /// Marks a circle with news; hidden until the page shows it.
    View* const pointView;
    Hairline* const bottomLine;

protected:
    void layoutSubviews() override;

private:
    ImageView* const friendLabel;
    Label* const personCountLabel;
    UQMoreCircleModel circleInfo;
    bool isCompact = false;
};

/// The same row as an item of the personal page's grid.
class UQHomeCircleCell : public View {
public:
    explicit UQHomeCircleCell(const Frame& frame) : View(frame), circleView(add<UQCircleCell>(bounds())) {}

    void initCell(const UQMoreCircleModel& circle) { circleView->initCell(circle); }

    UQCircleCell* const circleView;

protected:
    void layoutSubviews() override { circleView->setFrame(bounds()); }
};
