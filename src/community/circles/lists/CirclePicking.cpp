#include "community/circles/lists/CirclePicking.h"

#include "Common/Notifications.h"
#include "platform/pages/NavigationStack.h"
#include "platform/pages/Window.h"
#include "routes/PostsRoutes.h"

namespace {

constexpr qreal OnlyRow = 80, FirstRow = 65, MiddleRow = 70, LastRow = 85;
constexpr qreal PickedOnlyRow = 70, PickedRow = 55, PickedLastRow = 70;

} // namespace

QString joinToPickQuestion(const UQMoreCircleModel& circle, bool isPostTalking)
{
    return QString("加入\"%1\"圈,并发布%2").arg(circle.circleName, isPostTalking ? "话题" : "帖子");
}

void pickCircle(const UQMoreCircleModel& circle, bool isBackTwo)
{
    Notifications::DidSelectCircle.post(circle.circleId, circle.circleName);
    if (!isBackTwo) {
        routes::popTo<routes::NewPost>();
        return;
    }
    // The pickers were presented over the posting page: my circles, and all circles over it. The picker
    // may be a list inside one of them, so every presented page goes, down to the posting page.
    Window& window = Window::current();
    for (Page* front = window.frontPage(); front && front != window.rootPage();) {
        front->close(false);
        Page* const next = window.frontPage();
        if (next == front)
            break;
        front = next;
    }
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
