#include "qa/mine/UQQuestionsAndAnswersMineMainVC.h"

#include "platform/clients/Analytics.h"
#include "qa/mine/UQMyQuestionsView.h"
#include "qa/mine/UQQuestionsAndAnswersMyAskView.h"
#include "services/PublicStatistics.h"
#include "ui/alerts/UQAlertController.h"
#include "ui/bars/DeleteBar.h"
#include "ui/bars/PageScrollView.h"
#include "ui/bars/ZVSectionView.h"
#include "ui/overlays/Messages.h"

namespace {

constexpr qreal TabsHeight = 45;
constexpr QColor TabTitle{0x92, 0x92, 0x92};

// Statistics
constexpr auto MineVisit = "16";
constexpr auto NoTab = "-10";
constexpr auto QuestionsCode = "1";
constexpr auto AnswersCode = "2";

bool isVisit(const QString& code)
{
    return code == "1" || code == "2" || code == "3";
}

} // namespace

void UQQuestionsAndAnswersMineMainVC::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    currentIndex = NoTab;
    setCurrentTitle("我的互助");

    section_view = add<ZVSectionView>({0, Screen::NavBarHeight, Screen::Width, TabsHeight});
    section_view->setBackgroundColor(Qt::white);
    section_view->font_size = Theme::HeadingSize;
    section_view->reload({"我的提问", "我回复的"},
                         {.normal = {.color = TabTitle},
                          .current = {.color = Theme::Blue, .background = "segmentbg_1"},
                          .size = {Screen::Width / 2, TabsHeight}});

    const Frame pageFrame{0, 0, Screen::Width, Screen::Height - Screen::NavBarHeight - TabsHeight};
    itemView = new UQMyQuestionsView(pageFrame);
    tabViewNomalHeigth = pageFrame.height();
    itemView->setUQBatDelTitle = {
        this, [this](const QString& title) { delete_view->selectAllButton->setTitle(title); }};
    itemView->cancelUQBatDelestatus = {this, [this] { setEditing(false); }};
    myAskView = new UQQuestionsAndAnswersMyAskView(pageFrame);
    page_view = add<PageScrollView>(pageFrame.translated(0, section_view->bottom()), section_view,
                                    QList<View*>{itemView, myAskView});
    page_view->page_scroll_view->alwaysBounceHorizontal = true;
    page_view->onChangeIndex = {this, [this](int, int index) { actionClickSectionAt(index); }};

    editButton = setRightBy("编辑", {this, &UQQuestionsAndAnswersMineMainVC::editClick});
    editButton->setTextStyle({.size = Theme::HeadingSize, .color = Theme::HintText});

    delete_view = getDeleteViewByDelAction(this, {this, &UQQuestionsAndAnswersMineMainVC::selectAllClick},
                                           {this, &UQQuestionsAndAnswersMineMainVC::deleteClick});
    delete_view->hide();

    if (uqQAMineType != Questions)
        page_view->setPageIndex(uqQAMineType, false);
    actionClickSectionAt(uqQAMineType);
}

void UQQuestionsAndAnswersMineMainVC::viewWillAppear()
{
    ZVSuperViewController::viewWillAppear();
    Analytics::beginPage("我的问答主页");
}

void UQQuestionsAndAnswersMineMainVC::viewWillDisappear()
{
    ZVSuperViewController::viewWillDisappear();
    for (const char* page : {"我的问答主页", "我的提问页", "我回复的"})
        Analytics::endPage(page);
    if (isVisit(currentIndex))
        PublicStatistics::endLogPageView(StatisticsArea::Questions, MineVisit, currentIndex);
}

void UQQuestionsAndAnswersMineMainVC::actionClickSectionAt(int index)
{
    // Editing belongs to the questions: it ends with any change of tab, lest the bar delete what is hidden.
    if (itemView->isEditing())
        setEditing(false);
    if (index == Answers) {
        Analytics::beginPage("我回复的");
        Analytics::endPage("我的提问页");
        Analytics::endPage("回复我的");
        if (!std::exchange(loadMyAskView, true))
            myAskView->refreshView();
        editButton->hide();
        switchVisit(AnswersCode);
    } else if (index == Questions) {
        if (!std::exchange(loadItemView, true))
            itemView->refreshView();
        Analytics::beginPage("我的提问页");
        Analytics::endPage("回复我的");
        Analytics::endPage("我回复的");
        switchVisit(QuestionsCode);
        editButton->show();
    }
}

void UQQuestionsAndAnswersMineMainVC::switchVisit(const QString& code)
{
    if (isVisit(currentIndex))
        PublicStatistics::endLogPageView(StatisticsArea::Questions, MineVisit, currentIndex);
    currentIndex = code;
    PublicStatistics::beginLogPageView(StatisticsArea::Questions, MineVisit, currentIndex);
}

void UQQuestionsAndAnswersMineMainVC::editClick()
{
    setEditing(!itemView->isEditing());
}

void UQQuestionsAndAnswersMineMainVC::setEditing(bool editing)
{
    itemView->setIsEditing(editing);
    editButton->setTitle(editing ? "取消" : "编辑");
    delete_view->selectAllButton->setTitle("全选");
    delete_view->setVisible(editing);
    delete_view->raise();
    itemView->setHeight(editing ? tabViewNomalHeigth - DeleteBar::Height : tabViewNomalHeigth);
}

void UQQuestionsAndAnswersMineMainVC::selectAllClick()
{
    if (delete_view->selectAllButton->title() == "全选")
        itemView->setAllEdit();
    else
        itemView->setcancelAllEdit();
}

void UQQuestionsAndAnswersMineMainVC::deleteClick()
{
    if (!itemView->hasData())
        return;
    if (!itemView->hasSeleData())
        return toastInCenter("请选择要删除的记录", this);
    const QString message = itemView->isDeleteAll() ? "您确定要全部删除吗" : "您确定要删除吗";
    UQAlertController::showAlert("提示:", message, "取消", {"确定"},
                                 {this, [this](int index, const QString&) {
                                      if (index == 1)
                                          itemView->deleteAllData();
                                  }});
}
