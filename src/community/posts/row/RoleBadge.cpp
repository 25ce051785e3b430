#include "community/posts/row/RoleBadge.h"

#include "ui/Theme.h"

namespace {

enum Role { None, Owner, TraineeOwner, Administrator, ExperienceOfficer, Guardian };

/// The room that the badge leaves on either side of its title, together.
constexpr qreal Padding = 8;

QString titleOf(int role)
{
    switch (role) {
    case Owner:
        return " 圈主 ";
    case TraineeOwner:
        return " 实习圈主 ";
    case Administrator:
        return " 管理员 ";
    case ExperienceOfficer:
        return " 网络体验官 ";
    default:
        return " 网络守护者 ";
    }
}

} // namespace

RoleBadge::RoleBadge(const Frame& frame)
    : Label(frame, {}, {.size = Theme::TinySize, .align = Qt::AlignCenter})
{
    setCornerRadius(2);
}

void RoleBadge::setRole(int isManager)
{
    setVisible(isManager != None);
    if (isManager == None)
        return;
    const QColor color = isManager >= Administrator && isManager <= Guardian ? QColor(0xffaa3b) : Theme::Blue;
    setText(titleOf(isManager));
    setTextColor(color);
    setBorder(color, 1);
    setWidth(textWidth(text().trimmed(), textStyle().size) + Padding);
}
