#pragma once

#include "platform/view/View.h"

class Label;

/// Names the followed department, on a white pill whose glow fills the rest of the frame.
class DepartmentPill : public View {
public:
    /// The frame is that of the pill itself.
    explicit DepartmentPill(const Frame& frame);

    void showFollowedDepartment();

    /// The user has chosen a department on the page that a tap opens.
    Action onChange;

protected:
    void draw(QPainter& painter) override;

private:
    void jumpDepart();

    View* const pill;
    Label* const nameLabel;
};
