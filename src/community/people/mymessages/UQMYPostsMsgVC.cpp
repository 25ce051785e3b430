#include "community/people/mymessages/UQMYPostsMsgVC.h"

#include "api/MessageCentreCalls.h"
#include "community/people/mymessages/UQMyAskPostsMsgView.h"
#include "community/people/mymessages/UQReceivePostsMsgView.h"
#include "platform/clients/Analytics.h"
#include "platform/controls/ImageView.h"
#include "ui/bars/PageScrollView.h"

namespace {

constexpr qreal W = Screen::Width;
constexpr qreal TabsHeight = 45;
constexpr qreal DotSize = 8;
constexpr qreal DotTop = 5;
/// From the middle of the tab.
constexpr qreal DotRight = 31;
const QStringList Titles{"我收到的", "我发出的"};
const QString DotName = "未读消息";

} // namespace

void UQMYPostsMsgVC::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    setCurrentTitle("我的消息");
    loadLayer();
    requestRed();
}

void UQMYPostsMsgVC::loadLayer()
{
    section_view = add<ZVSectionView>({0, Screen::NavBarHeight, W, TabsHeight});
    section_view->setBackgroundColor(Qt::white);
    section_view->reload(Titles, {.normal = {.color = QColor(0x929292)},
                                  .current = {.color = Theme::Blue, .background = "segmentbg_1"},
                                  .size = {W / 2, TabsHeight}});

    const Frame pages{0, 0, W, bounds().height() - Screen::NavBarHeight - TabsHeight};
    receiveView = new UQReceivePostsMsgView(pages);
    receiveView->fefreshRedStatus = {this, &UQMYPostsMsgVC::requestRed};
    askView = new UQMyAskPostsMsgView(pages);
    page_view = add<PageScrollView>(pages.translated(0, section_view->bottom()), section_view,
                                    QList<View*>{receiveView, askView});
    page_view->onChangeIndex = {this, [this](int, int current) { actionClickSectionAt(current); }};
    section_view->buttonPressed(uqPostsType);
    actionClickSectionAt(uqPostsType);
}

void UQMYPostsMsgVC::actionClickSectionAt(int index)
{
    if (index == 0) {
        if (!loadMyReceiveView)
            receiveView->refreshView();
        loadMyReceiveView = true;
        Analytics::beginPage(Titles[0]);
        Analytics::endPage(Titles[1]);
    } else if (index == 1) {
        Analytics::beginPage(Titles[1]);
        Analytics::endPage(Titles[0]);
        if (!loadMyAskView)
            askView->refreshView();
        loadMyAskView = true;
    }
}

void UQMYPostsMsgVC::requestRed()
{
    UQHomeRequest::getPostsMyRedInfoSuccess({this,
                                             [this](bool unread) {
                                                 if (unread)
                                                     showRedImv(0);
                                                 else
                                                     hideRedImv(0);
                                             }},
                                            {this, [](const RequestError&) {}});
}

void UQMYPostsMsgVC::showRedImv(int index)
{
    Button* button = section_view->getButtonArray().value(index);
    if (!button || button->findChild<ImageView*>(DotName))
        return;
    auto* dot = button->add<ImageView>({button->frame().width() / 2 + DotRight, DotTop, DotSize, DotSize},
                                       Picture("icon_prompt"));
    dot->setObjectName(DotName);
    dot->setAccessibleName(DotName);
}

void UQMYPostsMsgVC::hideRedImv(int index)
{
    Button* button = section_view->getButtonArray().value(index);
    if (!button)
        return;
    if (auto* dot = button->findChild<ImageView*>(DotName))
        delete dot;
}
