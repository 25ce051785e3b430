#include "community/circles/lists/CirclePicking.h"

#include "Common/Notifications.h"
#include "platform/pages/NavigationStack.h"
#include "routes/PostsRoutes.h"

namespace {

constexpr qreal OnlyRow = 80, FirstRow = 65, MiddleRow = 70, LastRow = 85;
constexpr qreal PickedOnlyRow = 70, PickedRow = 55, PickedLastRow = 70;

} // namespace

QString joinToPickQuestion(const UQMoreCircleModel& circle, bool isPostTalking)
{
    return QString("加入\"%1\"圈,并发布%2").arg(circle.circleName, isPostTalking ? "话题" : "帖子");
}

void pickCircle(Page* picker, const UQMoreCircleModel& circle, bool isBackTwo)
{
    Notifications::DidSelectCircle.post(circle.circleId, circle.circleName);
    if (isBackTwo)
        return picker->close(false);
    routes::popTo<routes::NewPost>();
}

qreal circleRowHeight(int row, int count, bool isPicking)
{
    if (count <= 1)
        return isPicking ? (count == 1 ? PickedOnlyRow : PickedRow) : (count == 1 ? OnlyRow : FirstRow);
    const bool isLast = row == count - 1;
    if (isPicking)
        return isLast ? PickedLastRow : PickedRow;
    return row == 0 ? FirstRow : isLast ? LastRow : MiddleRow;
}
