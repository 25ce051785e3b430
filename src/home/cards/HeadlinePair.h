#pragma once

#include "platform/view/View.h"

class Label;

/// A white strip with a badge of two characters and two headlines side by side.
class HeadlinePair : public View {
public:
    static constexpr qreal Height = 50;

    HeadlinePair(const Frame& frame, const QString& badge, Callback<int> onSelect);

    /// Shows the first two.
    void showHeadlines(const QStringList& headlines);

private:
    std::array<Label*, 2> labels{};
};
