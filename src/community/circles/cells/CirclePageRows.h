#pragma once

#include "models/UQMoreCircleModel.h"
#include "platform/view/View.h"

class Button;
class Hairline;
class ImageView;
class Label;
class RoleBadge;

/// One pinned post of a circle or a topic: a badge, then the reason it was pinned.
class UQCircleTopInfoCell : public View {
public:
    static constexpr qreal Height = 40;

    explicit UQCircleTopInfoCell(const Frame& frame);

    /// `descp` comes from other users, and is shown as plain text.
    void show(const QString& descp, bool showsTopLine);

    Label* const infoLabel;
    Hairline* const topLine;
};

/// The card of a circle's manager. A circle without one keeps a thin empty strip in its place.
class UQCellTopDesCell : public View {
public:
    static constexpr qreal Height = 53;
    static constexpr qreal EmptyHeight = 8;

    explicit UQCellTopDesCell(const Frame& frame);

    void show(const std::optional<UQManagerInfo>& manager);

private:
    View* const containerView;
    ImageView* const icon;
    Label* const desLabel;
    RoleBadge* const qunLabel;
};

/// The top of a circle's page: picture, name, members and the join control.
class UQHomePageCircleInfoHeaderView : public View {
public:
    static constexpr qreal Height = 80;

    explicit UQHomePageCircleInfoHeaderView(const Frame& frame);

    void initHeader(const UQMoreCircleModel& circle);

    /// The join control, past the login gate.
    Callback<const UQMoreCircleModel&> didTapButton;

private:
    ImageView* const icon;
    Label* const nameLabel;
    Button* const joinIcon;
    Label* const personCountLabel;
    UQMoreCircleModel circleInfo;
};
