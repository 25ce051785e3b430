#include "records/browse/UQMedicalLaboratoryMainVC.h"

#include "api/DepartmentCalls.h"
#include "api/SearchWordCalls.h"
#include "platform/clients/Analytics.h"
#include "records/browse/ExaminationItemList.h"
#include "records/browse/UQMLHotItemsView.h"
#include "records/browse/UQMLSegmentControl.h"
#include "routes/InfoRoutes.h"
#include "routes/RecordsRoutes.h"
#include "services/PageJumps.h"
#include "ui/Theme.h"
#include "ui/cards/UQSEParentCell.h"
#include "ui/overlays/Messages.h"

namespace {

constexpr qreal W = Screen::Width;
constexpr qreal SearchHeight = 44;
constexpr qreal Gap = 8;
constexpr qreal BrowserTop = Screen::NavBarHeight + SearchHeight + Gap;
constexpr qreal CategoryWidth = 127;
constexpr qreal CategoryRowHeight = 47;
constexpr qreal SegmentsHeight = 64;
constexpr qreal SearchInset = 25;
constexpr qreal SearchButtonHeight = 25;
constexpr qreal SearchGlyphGap = 8;

} // namespace

void UQMedicalLaboratoryMainVC::viewDidLoad()
{
    ExaminationPage::viewDidLoad();
    analyticsName = "检查工具主页";
    layoutBrowser();
    layoutSearch();
    requestDataLog();
    requestHotItems();
}

void UQMedicalLaboratoryMainVC::goBack()
{
    if (searchVC && searchVC->parentPage())
        searchVC->goBack();
    else
        close();
}

void UQMedicalLaboratoryMainVC::layoutSearch()
{
    auto* button = add<Button>({SearchInset, Screen::NavBarHeight + (SearchHeight - SearchButtonHeight) / 2,
                                W - 2 * SearchInset, SearchButtonHeight},
                               "搜索项目关键词，如肝功能",
                               TextStyle{.size = Theme::FootnoteSize, .color = Theme::HintText});
    button->outlined(Theme::Border, 6)->setPicture(Picture::glyph(0xE606, 17, Theme::HintText));
    button->setPicturePlace(Button::PicturePlace::Left, SearchGlyphGap);
    button->setOnTap({this, &UQMedicalLaboratoryMainVC::onSearch});
    add<View>({0, BrowserTop - Gap, W, Gap})->setBackgroundColor(Theme::GroupedBackground);
}

void UQMedicalLaboratoryMainVC::layoutBrowser()
{
    // Taller than its room by the gap that slides away as the items scroll.
    browser = add<View>({0, BrowserTop, W, Screen::Height - BrowserTop + Gap});
    browser->setBackgroundColor(Theme::GroupedBackground);

    // The hot items are kept filled, but the page gives them no height.
    hotItemView = browser->add<UQMLHotItemsView>({0, 0, W, 0});
    hotItemView->onSelect = {this, [this](const UQSearchKeyModel& item) {
                                 Analytics::event("jcxmrmxmdj", "“检查项目”热门项目点击量");
                                 routes::push(routes::ExaminationDetail{item.Id.toInt()},
                                              navigationController());
                             }};

    segmentControl = browser->add<UQMLSegmentControl>({0, hotItemView->bottom() + Gap, W, SegmentsHeight});
    segmentControl->changeBlock = {this, &UQMedicalLaboratoryMainVC::requestDataLog};

    const qreal top = segmentControl->bottom() + 1;
    const qreal height = browser->frame().height() - top;
    layoutCategories({0, top, CategoryWidth, height});
    childTableView = browser->add<ExaminationItemList>({CategoryWidth, top, W - CategoryWidth, height});
    childTableView->didScroll.connect({this, &UQMedicalLaboratoryMainVC::followScrolling});
    childTableView->onSelectItem = {this, [](const UQExamineProjectModel& item) {
                                        if (!item.h5url.isEmpty())
                                            PublicConfig::jumpWebView(item.h5url, item.name);
                                    }};
}

void UQMedicalLaboratoryMainVC::layoutCategories(const Frame& frame)
{
    parentTableView = browser->add<ListView>(frame);
    parentTableView->setBackgroundColor(Theme::GroupedBackground);
    parentTableView->setContentInset({.bottom = Gap});
    parentTableView->rowHeight = CategoryRowHeight;
    parentTableView->showsSeparators = false;
    parentTableView->rowCount = [this](int) { return int(parentDatas.size()); };
    parentTableView->rowFor = [this](RowIndex index) {
        auto* cell = parentTableView->reuse<UQSEParentCell>();
        cell->fillCellWithValue(parentDatas[index.row], index.row == chosenRow());
        return cell;
    };
    parentTableView->onSelect = {this, [this](RowIndex index) { chooseCategory(index.row); }};
}

void UQMedicalLaboratoryMainVC::followScrolling()
{
    const bool isNeedMove = childTableView->contentSize().height() > childTableView->frame().height() - Gap;
    browser->setTop(BrowserTop
                    - (isNeedMove ? std::clamp<qreal>(childTableView->contentOffset().y(), 0, Gap) : 0));
}

ExamineGrouping UQMedicalLaboratoryMainVC::grouping() const
{
    return segmentControl->selectedIndex() == 0 ? ExamineGrouping::ByDepartment : ExamineGrouping::ByType;
}

int& UQMedicalLaboratoryMainVC::chosenRow()
{
    return grouping() == ExamineGrouping::ByDepartment ? defaultRow : defaultRow2;
}

/// The owner for a request's callback; whatever was asked before is dropped.
const QObject* UQMedicalLaboratoryMainVC::beginLoad()
{
    showLoadingView();
    return load.renew();
}

void UQMedicalLaboratoryMainVC::requestDataLog()
{
    const auto answered = [this](const ExamineCategories& categories) {
        removeLoadingView();
        showCategories(categories);
    };
    const auto failed = [this](const RequestError& error) {
        removeLoadingView();
        loadFilaseView(error);
        showError(error.message(), this);
    };
    const QObject* request = beginLoad();
    UQMLRequest::getAllExamineWithType(grouping(), {request, answered}, {request, failed});
}

void UQMedicalLaboratoryMainVC::showCategories(const ExamineCategories& categories)
{
    clearFilaseView();
    parentDatas = categories.list;
    segmentControl->setSubTitle(QString("%1大类型科室").arg(categories.totalDepts), 0);
    segmentControl->setSubTitle(QString("%1大类").arg(categories.totalTypes), 1);
    parentTableView->reloadData();
    childTableView->setItems({});

    if (grouping() == ExamineGrouping::ByDepartment && defaultRow == 0)
        requestOfset();
    else
        setCselect();
}

void UQMedicalLaboratoryMainVC::requestOfset()
{
    const auto followed = followedDepartment();
    if (!followed)
        return setCselect();
    const auto answered = [this](int id) {
        const auto found = std::ranges::find(parentDatas, id, &UQExamineTypeModel::ID);
        if (found != parentDatas.end())
            defaultRow = int(found - parentDatas.begin());
        setCselect();
    };
    const QObject* const owner = beginLoad();
    UQDepartMentRequest::getDeptId(followed->dept_id, "3", {owner, answered},
                                   {owner, [this] { setCselect(); }});
}

void UQMedicalLaboratoryMainVC::setCselect()
{
    removeLoadingView();
    if (parentDatas.isEmpty())
        return;
    const int row = chosenRow() < parentDatas.size() ? chosenRow() : 0;
    if (grouping() == ExamineGrouping::ByType)
        parentTableView->scrollToTop(false);
    chooseCategory(row);

    const QList<RowIndex> inSight = parentTableView->visibleRows();
    const RowIndex index{.row = row};
    if (!inSight.contains(index) || inSight.last() == index)
        parentTableView->scrollToRow(index, ListView::Position::Start, false);
}

void UQMedicalLaboratoryMainVC::chooseCategory(int row)
{
    chosenRow() = row;
    parentTableView->reloadData();
    const auto answered = [this](const QList<UQExamineProjectModel>& items) {
        removeLoadingView();
        childTableView->setItems(items);
    };
    const auto failed = [this](const RequestError& error) {
        removeLoadingView();
        childTableView->setItems({});
        showError(error.message(), this);
    };
    const QObject* request = beginLoad();
    UQMLRequest::getExamineProjectWithType(grouping(), parentDatas[row].ID, {request, answered},
                                           {request, failed});
}

void UQMedicalLaboratoryMainVC::requestHotItems()
{
    HTTPRequest::hot_searchByproductType("16", {hotItemView, &UQMLHotItemsView::fillViewWithValue}, {});
}

void UQMedicalLaboratoryMainVC::onSearch()
{
    Analytics::event("jcxmssdj", "“检查项目”搜索点击量");
    searchVC = embed(routes::make(routes::HealthSearch{routes::HealthSearch::Kind::Examinations}), bounds());
}
