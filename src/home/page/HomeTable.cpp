#include "home/page/HomeTable.h"

#include "home/banners/UQHomeTopBannerCell.h"
#include "home/cards/UQHomeActivityCell.h"
#include "home/cards/UQHomeDiscussedCell.h"
#include "home/cards/UQHomeHealthTipsCell.h"
#include "home/circle/UQHomeFindCicleCell.h"
#include "home/modules/HomeModules.h"
#include "home/modules/UQFunctionCollectionViewCell.h"
#include "home/modules/UQFunctionTableViewCell.h"
#include "home/page/DepartmentPill.h"
#include "home/page/VisitedHospitalStrip.h"
#include "home/plan/UQHomeRecoveredPlanCell.h"
#include "home/prompt/HomePromptRow.h"
#include "ui/Theme.h"
#include "ui/cards/CardLook.h"
#include "ui/cards/UQHomeHealTipView.h"

namespace {

constexpr qreal SectionSpace = 8;
constexpr qreal NewsTitleHeight = UQHomeCommonTopView::Height;
constexpr qreal PillInset = 70;
constexpr qreal PillHeight = 36;
/// How far the department pill reaches up into the carousel.
constexpr qreal PillOverlap = 8;

constexpr Frame row(qreal height)
{
    return {0, 0, Screen::Width, height};
}

} // namespace

HomeTable::HomeTable(const Frame& frame)
    : ListView(frame),
      topBannerCell(keep<UQHomeTopBannerCell>(row(UQHomeTopBannerCell::Height))),
      hospitalStrip(keep<VisitedHospitalStrip>(row(VisitedHospitalStrip::Height))),
      promptRow(keep<HomePromptRow>(row(HomePromptRow::Height))),
      functionCell(keep<UQFunctionTableViewCell>(row(0))),
      homeRecoveredPlanCell(keep<UQHomeRecoveredPlanCell>(row(0))),
      circleCell(keep<UQHomeFindCicleCell>(row(UQHomeFindCicleCell::Height))),
      homeDiscussedcell(keep<UQHomeDiscussedCell>(row(UQHomeDiscussedCell::Height))),
      servicesCell(keep<UQHomeActivityCell>(row(UQHomeActivityCell::Height))),
      healthTipsCell(keep<UQHomeHealthTipsCell>(row(NewsTitleHeight)))
{
    setBackgroundColor(Theme::GroupedBackground);
    showsSeparators = false;
    showsScrollIndicator = false;
    stickyHeaders = false;
    dpartView = add<DepartmentPill>(
        {PillInset, TopBanner::CarouselHeight - PillOverlap, Screen::Width - 2 * PillInset, PillHeight});

    hospitalStrip->onChange = promptRow->onChange =
        homeRecoveredPlanCell->reFresh = {this, &HomeTable::reloadData};
    functionCell->didSelectedAtIndex = {this, &HomeTable::openModule};
    describeSections();
}

void HomeTable::describeSections()
{
    sectionCount = [] { return SectionCount; };
    rowCount = [this](int section) {
        return section == News ? news.count() : int(cardOf(section).height > 0);
    };
    heightFor = [this](RowIndex index) {
        return index.section == News ? UQHomeHealTipView::Height : cardOf(index.section).height;
    };
    rowFor = [this](RowIndex index) {
        return index.section == News ? news.rowAt(index.row) : cardOf(index.section).view;
    };
    footerHeightFor = [this](int section) {
        const Card card = cardOf(section);
        return card.height > 0 ? card.gap : 0;
    };
    headerHeightFor = [](int section) { return section == News ? NewsTitleHeight : 0; };
    headerFor = [this](int) { return healthTipsCell; };
    canSelect = [](RowIndex index) { return index.section == News; };
    onSelect = {this, [this](RowIndex index) { news.select(index.row); }};
}

HomeTable::Card HomeTable::cardOf(int section) const
{
    const bool prompts = promptRow->showPromptView();
    switch (section) {
    case Banner:
        return {topBannerCell, UQHomeTopBannerCell::Height};
    case Hospital:
        return {hospitalStrip, hospitalStrip->needShow() ? VisitedHospitalStrip::Height : 0, SectionSpace};
    case Modules:
        return {functionCell, UQFunctionTableViewCell::heightFor(homePageModules.size()),
                prompts ? 0 : SectionSpace};
    case Prompt:
        return {promptRow, prompts ? HomePromptRow::Height : 0};
    case Plan:
        return {homeRecoveredPlanCell, homeRecoveredPlanCell->cardHeight(), SectionSpace};
    case Posts:
        return {circleCell, hasPosts ? UQHomeFindCicleCell::Height : 0};
    case Questions:
        return {homeDiscussedcell, hasQuestions ? UQHomeDiscussedCell::Height : 0, SectionSpace};
    case Services:
        return {servicesCell, hasServices ? UQHomeActivityCell::Height : 0, SectionSpace};
    default:
        return {};
    }
}

void HomeTable::showModules(const QList<UQHomeModuleModel>& modules)
{
    homePageModules = modules;
    functionCell->fillCellWithDatas(modules);
    reloadData();
}

void HomeTable::showPlan(const TodayPlan& plan)
{
    homeRecoveredPlanCell->upldateByModelData(plan);
    reloadData();
}

void HomeTable::showPosts(const QList<HotPost>& posts)
{
    hasPosts = !posts.isEmpty();
    circleCell->reloadData(posts);
    reloadData();
}

void HomeTable::showQuestions(const QList<UQQATalkListHomeModel>& questions)
{
    hasQuestions = !questions.isEmpty();
    homeDiscussedcell->reloadData(questions);
    reloadData();
}

void HomeTable::showHealthServices(const QList<UQHomeHealthServiceModel>& services)
{
    hasServices = !services.isEmpty();
    servicesCell->reloadData(services);
    reloadData();
}

void HomeTable::showNews(const QList<UQHealthHomeModel>& articles)
{
    news.setArticles(articles);
    reloadData();
}

void HomeTable::openModule(int index) const
{
    const UQHomeModuleModel module = homePageModules.value(index);
    HomeModules::open(module, HomeModules::Place::HomeGrid);
}

std::optional<Frame> HomeTable::frameOfLastModule() const
{
    if (homePageModules.isEmpty())
        return {};
    constexpr int Columns = UQFunctionCollectionViewCell::Columns;
    constexpr QSizeF Size{Screen::Width / Columns, UQFunctionCollectionViewCell::Size.height()};
    const qsizetype column = (homePageModules.size() - 1) % Columns;
    return Frame({column * Size.width(), frameOfRow({Modules, 0}).bottom() - Size.height()}, Size);
}

bool HomeTable::isTickingOffTask() const
{
    return homeRecoveredPlanCell->animaIsRunning();
}
