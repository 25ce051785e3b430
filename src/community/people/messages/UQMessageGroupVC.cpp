#include "community/people/messages/UQMessageGroupVC.h"

#include "community/people/messages/UQHealthCircleMessageVC.h"
#include "ui/bars/FqaTopView.h"

namespace {

constexpr qreal TabsHeight = 44;

} // namespace

void UQMessageGroupVC::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    setCurrentTitle("健康圈消息");
    analyticsName = "健康圈消息";

    const Frame below = Screen::BelowNavBar;
    tabs = add<FqaTopView>(Frame{below.left(), below.top(), Screen::Width, TabsHeight},
                           QStringList{"回复我的", "我回复的"});
    tabs->onSelect = {this, &UQMessageGroupVC::switchView};
    contentView = add<View>(below.adjusted(0, TabsHeight, 0, 0));

    receiveVC = displayContentController(
        new UQHealthCircleMessageVC({.flag = UQHealthCircleMessageVC::List::RepliesToMe}));
}

UQHealthCircleMessageVC* UQMessageGroupVC::displayContentController(UQHealthCircleMessageVC* list)
{
    list->setEmbedded();
    return embed(list, contentView->bounds(), contentView);
}

void UQMessageGroupVC::switchView(int index)
{
    const bool showsSent = index == 1;
    if (showsSent && !sendVC)
        sendVC = displayContentController(
            new UQHealthCircleMessageVC({.flag = UQHealthCircleMessageVC::List::MyReplies}));
    receiveVC->setHidden(showsSent);
    if (sendVC)
        sendVC->setHidden(!showsSent);
}
