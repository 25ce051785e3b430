#include "points/centre/UQHealthTaskVC.h"

#include "Common/Notifications.h"
#include "Common/json/Readers.h"
#include "Common/session/ZVUser_Info.h"
#include "ads/AdEntry.h"
#include "api/HealthCentreCalls.h"
#include "api/LevelCalls.h"
#include "platform/clients/Analytics.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "platform/scroll/ScrollView.h"
#include "points/level/UQMedalVC.h"
#include "routes/PointsRoutes.h"
#include "services/HealthTasks.h"
#include "services/LoginGate.h"
#include "tools/tasks/UQHealthScoreToolView.h"
#include "tools/tasks/UQHealthTaskView.h"
#include "ui/bars/FqaTopView.h"
#include "ui/overlays/Messages.h"
#include "ui/overlays/UQLoadFailseView.h"

namespace {

enum Section { Tools, Medals, Tasks, SectionCount };

constexpr qreal HeaderHeight = 150;
constexpr qreal LevelTop = 28;
constexpr qreal BarWidth = 220;
constexpr qreal BarHeight = 8;
constexpr qreal RightsWidth = 96;
constexpr qreal RightsHeight = 28;
constexpr qreal MedalRowHeight = 118;
constexpr qreal MedalSize = 50;
constexpr qreal MedalCaptionTop = 36;
/// As many as fit across at once; the rest are a drag away.
constexpr qsizetype MedalsInRow = 5;
constexpr qreal TabBarHeight = 45;
constexpr qreal SectionGap = 8;
constexpr qreal FailedHeight = 260;
constexpr auto FromPrivilegeCentre = "2";
constexpr QColor HeaderTop{0x2f, 0x8f, 0xdd};

QList<UQHealthTaskModel> unfinishedFirst(QList<UQHealthTaskModel> tasks)
{
    std::ranges::stable_partition(tasks, [](const UQHealthTaskModel& task) { return !task.finish; });
    return tasks;
}

} // namespace

void UQHealthTaskVC::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    userRequests.renew();
    setCurrentTitle("特权中心");
    setRightBy("等级权益", {this, &UQHealthTaskVC::openRights});

    table = add<ListView>(Screen::BelowNavBar);
    table->setBackgroundColor(Theme::Background);
    table->showsSeparators = false;
    buildHeader();

    toolView = table->keep<UQHealthScoreToolView>({0, 0, Screen::Width, UQHealthScoreToolView::Height});
    toolView->setBackgroundColor(Qt::white);
    toolView->didSelectedIndex = {this, &UQHealthTaskVC::toolViewDidSelectedIndex};
    medalStrip = table->keep<View>({0, 0, Screen::Width, MedalRowHeight});
    medalStrip->setBackgroundColor(Qt::white);
    tabs = table->keep<FqaTopView>({0, 0, Screen::Width, TabBarHeight}, QStringList{});
    tabs->setBackgroundColor(Qt::white);
    tabs->onSelect = {this, [this] { table->reloadData(); }};
    tasksFailed = table->keep<UQLoadFailseView>({0, 0, Screen::Width, FailedHeight}, Action(this, [this] {
                                                    failed = false;
                                                    table->reloadData();
                                                    requestTasks();
                                                }));
    describeRows();
    requestTools();
    Notifications::LoginStatusChange.observe({this, [this] {
                                                  userRequests.renew();
                                                  if (isShown())
                                                      viewWillAppear();
                                              }});
}

void UQHealthTaskVC::viewWillAppear()
{
    ZVSuperViewController::viewWillAppear();
    requestLevel();
    requestMedals();
    requestTasks();
    signInForToday();
}

void UQHealthTaskVC::buildHeader()
{
    auto* header = table->setHeaderView(new View({0, 0, Screen::Width, HeaderHeight}));
    header->setBackgroundColor(HeaderTop);
    levelLabel =
        header->add<Label>({0, LevelTop, Screen::Width, 34}, "Lv.0",
                           TextStyle{.size = 28, .color = Qt::white, .bold = true, .align = Qt::AlignCenter});
    progressView = header->add<UQHealthProgressView>(
        {(Screen::Width - BarWidth) / 2, levelLabel->bottom() + 12, BarWidth, BarHeight});
    experienceLabel = header->add<Label>(
        {0, progressView->bottom() + 8, Screen::Width, 20}, QString(),
        TextStyle{.size = Theme::CaptionSize, .color = Qt::white, .align = Qt::AlignCenter});
    header
        ->add<Button>(
            {(Screen::Width - RightsWidth) / 2, experienceLabel->bottom() + 8, RightsWidth, RightsHeight},
            "我的权益 >", TextStyle{.size = Theme::CaptionSize, .color = Qt::white})
        ->outlined(Qt::white, RightsHeight / 2)
        ->setOnTap({this, &UQHealthTaskVC::openRights});
}

void UQHealthTaskVC::describeRows()
{
    table->sectionCount = [] { return SectionCount; };
    table->rowCount = [this](int section) {
        switch (section) {
        case Tools:
            return scoreTools.isEmpty() ? 0 : 1;
        case Medals:
            return medals.isEmpty() ? 0 : 1;
        default:
            return failed && shownTasks().isEmpty() ? 1 : int(shownTasks().size());
        }
    };
    table->heightFor = [this](RowIndex index) {
        switch (index.section) {
        case Tools:
            return UQHealthScoreToolView::Height;
        case Medals:
            return MedalRowHeight;
        default:
            return failed && shownTasks().isEmpty() ? FailedHeight : UQHealthTaskView::Height;
        }
    };
    table->rowFor = [this](RowIndex index) -> View* {
        if (index.section == Tools)
            return toolView;
        if (index.section == Medals)
            return medalStrip;
        if (failed && shownTasks().isEmpty())
            return tasksFailed;
        auto* row = table->reuse<UQHealthTaskView>();
        row->updateBy(shownTasks()[index.row]);
        return row;
    };
    table->headerHeightFor = [this](int section) {
        return section == Tasks && !groups.isEmpty() ? TabBarHeight : 0;
    };
    table->headerFor = [this](int) { return tabs; };
    table->footerHeightFor = [this](int section) {
        return section != Tasks && table->rowCount(section) > 0 ? SectionGap : 0;
    };
    table->canSelect = [this](RowIndex index) { return index.section == Tasks && !shownTasks().isEmpty(); };
    table->onSelect = {this, &UQHealthTaskVC::openTask};
    table->reloadData();
}

void UQHealthTaskVC::requestLevel()
{
    const auto arrived = [this](const UQUserLevel& info) {
        const qint64 experience = info.h_score;
        const qint64 next = info.nextHscore;
        levelLabel->setText(QString("Lv.%1").arg(info.nowLevel));
        experienceLabel->setText(next > 0 ? QString("经验值 %1/%2").arg(experience).arg(next)
                                          : QString("经验值 %1，已是最高等级").arg(experience));
        const qreal share = next > 0 ? std::clamp(qreal(experience) / qreal(next), 0.0, 1.0) : 1.0;
        progressView->setProgress(share);
    };
    UQHealthRequest::getUserLevelInfoWithCompletion({userRequests.owner(), arrived}, {});
}

void UQHealthTaskVC::requestTools()
{
    const auto arrived = [this](const QList<AwardEntry>& entries) {
        scoreTools = entries;
        toolView->fillViewWithValue(scoreTools);
        table->reloadData();
    };
    UQHealthRequest::getScoreBannerWithCompletion({this, arrived}, {});
}

void UQHealthTaskVC::requestMedals()
{
    const auto arrived = [this](const QList<UQAchievementMedalModel>& earned) {
        medals = earned;
        showMedals();
        table->reloadData();
    };
    UQHTTPRequest::getMedalInfoSuccess({userRequests.owner(), arrived}, {});
}

void UQHealthTaskVC::showMedals()
{
    medalStrip->removeAllSubviews();
    medalStrip->add<Label>({Screen::SideMargin, 0, Screen::Width, 36}, "成就勋章",
                           TextStyle{.size = Theme::LeadSize, .bold = true});
    // When there are more, half of the next one peeks in, so that the strip is seen to go on.
    const qreal tile = Screen::Width / (medals.size() > MedalsInRow ? MedalsInRow + 0.5 : MedalsInRow);
    auto* strip =
        medalStrip->add<ScrollView>({0, MedalCaptionTop, Screen::Width, MedalRowHeight - MedalCaptionTop});
    strip->showsScrollIndicator = false;
    strip->setContentWidth(tile * qreal(medals.size()));
    for (int index = 0; index < int(medals.size()); ++index) {
        const UQAchievementMedalModel& medal = medals[index];
        auto* cell = strip->add<View>({tile * index, 0, tile, MedalRowHeight - MedalCaptionTop});
        auto* picture = cell->add<ImageView>({(tile - MedalSize) / 2, 0, MedalSize, MedalSize});
        picture->round()->setImageWithURL(medal.img_url);
        if (!medal.isFinished)
            picture->setAlpha(UnearnedMedalAlpha);
        cell->add<Label>({0, MedalSize + 6, tile, 18}, medal.name,
                         TextStyle{.size = Theme::CaptionSize,
                                   .color = medal.isFinished ? Theme::Text : Theme::HintText,
                                   .align = Qt::AlignHCenter});
        cell->setAccessibleName(medal.name);
        cell->setOnTap({this, [id = medal.medalId] { routes::push(routes::Medal{.medalId = id}); }});
    }
}

void UQHealthTaskVC::requestTasks()
{
    const auto arrived = [this](const QList<UQHealthTaskModelParent>& replyGroups) {
        groups.clear();
        for (UQHealthTaskModelParent group : replyGroups) {
            group.taskArray = unfinishedFirst(group.taskArray);
            groups << group;
        }
        failed = false;
        showTabs();
    };
    const auto fail = [this](const RequestError& error) {
        failed = true;
        tasksFailed->setText(UQLoadFailseView::textFor(error));
        table->reloadData();
    };
    UQHTTPRequest::gethealth_taskList({}, {userRequests.owner(), arrived}, {userRequests.owner(), fail});
}

void UQHealthTaskVC::showTabs()
{
    QStringList titles;
    for (const UQHealthTaskModelParent& group : std::as_const(groups))
        titles << group.typeName;
    const int chosen = std::clamp(tabs->getCurrentTag(), 0, std::max(0, int(titles.size()) - 1));
    tabs->setTitles(titles);
    if (!titles.isEmpty())
        tabs->select(chosen);
    table->reloadData();
}

const QList<UQHealthTaskModel>& UQHealthTaskVC::shownTasks() const
{
    static const QList<UQHealthTaskModel> none;
    const int index = tabs->getCurrentTag();
    return index >= 0 && index < groups.size() ? groups[index].taskArray : none;
}

void UQHealthTaskVC::openTask(RowIndex index)
{
    const UQHealthTaskModel& task = shownTasks()[index.row];
    if (task.finish)
        return;
    PublicConfig::authenticateRun(
        {this, [id = intOf(task.Id)] { PublicConfig::jumpTaskById(id, FromPrivilegeCentre); }});
}

void UQHealthTaskVC::signInForToday()
{
    if (!ZVUser_Info::getUserInfo().my_isLogin)
        return;
    const auto signedIn = [this] {
        showSuccess("签到成功", this);
        Notifications::UserSignedChange.post();
        requestLevel();
        requestMedals();
        requestTasks();
    };
    const auto asked = [this, signedIn](bool hasSigned) {
        if (!hasSigned)
            UQHTTPRequest::healthSignedSuccess({userRequests.owner(), signedIn}, {});
    };
    UQHTTPRequest::getsignOrNotSuccess({userRequests.owner(), asked}, {});
}

void UQHealthTaskVC::toolViewDidSelectedIndex(int index)
{
    if (index < 0 || index >= scoreTools.size())
        return;
    const AwardEntry& tool = scoreTools[index];
    if (!tool.umengEventName.isEmpty())
        Analytics::event(tool.umengEventName, tool.umengEventDes);
    AdEntry({.type = tool.type, .url = tool.h5_url}).jumpVC();
}

void UQHealthTaskVC::openRights()
{
    routes::push(routes::LevelRights{});
}
