#pragma once

#include "platform/view/View.h"

class Label;

/// Reminds the user of a hospital that they have been to.
class VisitedHospitalStrip : public View {
public:
    static constexpr qreal Height = 45;

    explicit VisitedHospitalStrip(const Frame& frame);

    /// `jumpUrl` is the hospital's page, if it has one.
    void showHospital(const QString& hospitalName, const QString& jumpUrl);
    bool needShow() const { return isDue; }

    Action onChange;

private:
    void setDue(bool due);

    Label* const hospitalPrompt;
    bool isDue = false;
};
