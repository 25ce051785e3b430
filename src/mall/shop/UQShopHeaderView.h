#pragma once

#include "platform/core/Callback.h"
#include "platform/view/View.h"

#include <optional>

class Button;
class Label;
class cycleScrollView;

/// The top of the shop: the banner carousel, then the user's points with the ways to the points record
/// and to earning more.
class UQShopHeaderView : public View {
public:
    static constexpr qreal PointsHeight = 65;
    static qreal bannerHeight();

    explicit UQShopHeaderView(const Frame& frame);

    /// The points, or the invitation to log in.
    void initHeaderView(std::optional<int> points, bool isLogin);
    /// Shows the carousel above the points, or takes it away.
    void setShowsBanner(bool shows);
    qreal height() const;

    cycleScrollView* const banner_scroll_view;
    Action didClickPointsRecord;
    Action didClickPoints;
    Action didClickMakePoints;

private:
    View* const userInfoView;
    Label* const pointInfoLabel;
    bool showsBanner = false;
};
