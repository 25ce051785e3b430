#pragma once

#include "platform/controls/Popup.h"
#include "platform/controls/TextStyle.h"

class Button;

/// An alert of the application's own design with two buttons along its bottom. It stays after a tap:
/// the callback calls dismiss().
class TwoButtonAlert : public Popup {
public:
    void setLeftTitle(const QString& title);
    void setRightTitle(const QString& title);

    Action leftBtnClickBlock;
    Action rightBtnClickBlock;

protected:
    explicit TwoButtonAlert(qreal veilOpacity) : Popup(Entrance::Fade, veilOpacity) {}

    /// Shares the strip between the two buttons, under and beside a rule.
    void addButtons(const Frame& strip, const QColor& leftColor, const QColor& ruleColor);

private:
    Button* leftButton = nullptr;
    Button* rightButton = nullptr;
};
