#pragma once

#include "platform/controls/Label.h"

/// A row of the plan form: a title and, for a row that can be tapped, a value with an arrow.
class PlanRow : public View {
public:
    static constexpr qreal Height = 44;

    PlanRow(const Frame& frame, const QString& title);

    /// Answers with the value's label.
    Label* leadTo(Action action, const QString& value = {});
    qreal titleRight() const { return titleLabel->right(); }

    void setPressed(bool pressed) override;

private:
    Label* titleLabel;
};
