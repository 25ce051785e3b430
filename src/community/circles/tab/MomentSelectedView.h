/// The strip of the user's circles under the bar of the circles tab.
#pragma once

#include "models/UQMoreCircleModel.h"
#include "platform/scroll/ScrollView.h"

class Button;

/// The row of pills under the bar of the circles tab: "推荐", then the user's circles.
class MomentSelectedView : public ScrollView {
public:
    static constexpr qreal Height = 42;

    explicit MomentSelectedView(const Frame& frame);

    /// Selects "推荐" and returns to the start, without reporting it.
    void setData(const QList<UQCircleTypeModel>& circles);

    /// Another pill was chosen: a circle's, or none for "推荐".
    Callback<const std::optional<UQCircleTypeModel>&> onSelect;

private:
    Button* addPill(qreal x, const std::optional<UQCircleTypeModel>& circle);
    void select(Button* button);

    Button* currentSelectedView = nullptr;
    Animation scrolling;
};
