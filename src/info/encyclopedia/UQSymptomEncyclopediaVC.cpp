#include "info/encyclopedia/UQSymptomEncyclopediaVC.h"

#include "api/DepartmentCalls.h"
#include "api/HealthInfoCalls.h"
#include "info/encyclopedia/UQSESegmentControl.h"
#include "models/Records.h"
#include "models/UQDeptModel.h"
#include "platform/controls/Button.h"
#include "ui/Theme.h"
#include "ui/cards/UQSEParentCell.h"
#include "ui/overlays/Messages.h"

namespace {

constexpr qreal W = Screen::Width;
constexpr qreal BandTop = Screen::NavBarHeight;
constexpr qreal BandHeight = 53;
constexpr qreal BandStrip = 8;
constexpr QSizeF SegmentSize{218, 23};
constexpr qreal SegmentTop = 19;
constexpr qreal TablesTop = BandTop + BandHeight;
constexpr qreal CategoryWidth = 127;
constexpr qreal SearchLeft = 41;
constexpr qreal SearchHeight = 25;
constexpr auto Departments = "2";
constexpr auto TypicalGroups = "1";

} // namespace

void UQSymptomEncyclopediaVC::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    analyticsName = "疾病百科";
    layoutView();
    layoutTable();
    requestDataLog();
}

void UQSymptomEncyclopediaVC::layoutView()
{
    const qreal barMiddle = Screen::StatusBarHeight + Screen::BarHeight / 2;
    auto* search = add<Button>({SearchLeft, barMiddle - SearchHeight / 2, W - SearchLeft - 15, SearchHeight},
                               "搜索疾病关键字，如：糖尿病",
                               TextStyle{.size = Theme::FootnoteSize, .color = Theme::HintText});
    search->outlined(Theme::Border, 6)->setPicture(Picture::glyph(0xE606, 17, Theme::HintText));
    search->setPicturePlace(Button::PicturePlace::Left, 8);
    search->setOnTap({this, &UQSymptomEncyclopediaVC::searchBtnClick});

    auto* topView = add<View>({0, BandTop, W, BandHeight});
    topView->setBackgroundColor(Qt::white);
    topView->add<View>({0, 0, W, BandStrip})->setBackgroundColor(Theme::PaleLine);
    segmentControl =
        topView->add<UQSESegmentControl>({{(W - SegmentSize.width()) / 2, SegmentTop}, SegmentSize});
    segmentControl->segmentControlValueChanged = {this, [this](int) { segmentControlValueChanged(); }};
    topView->add<Hairline>({0, BandHeight - Hairline::Thickness, W, Hairline::Thickness}, Theme::PaleLine);
}

void UQSymptomEncyclopediaVC::layoutTable()
{
    const qreal height = Screen::Height - TablesTop;
    parentTable = add<ListView>({0, TablesTop, CategoryWidth, height});
    parentTable->setBackgroundColor(Theme::GroupedBackground);
    parentTable->rowHeight = LetteredRow::Height;
    parentTable->showsSeparators = false;
    parentTable->rowCount = [this](int) { return int(parentDatas.size()); };
    parentTable->rowFor = [this](RowIndex index) {
        auto* cell = parentTable->reuse<UQSEParentCell>();
        const UQSymptomTitleModel& category = parentDatas[index.row];
        const bool chosen = index.row == chosenRow();
        cell->fill(category.place, category.tag_img_a, category.tag_img_b, chosen);
        return cell;
    };
    parentTable->onSelect = {this, [this](RowIndex index) { chooseCategory(index.row); }};

    childTable = add<LetteredList<UQSymptomModel>>(Frame{CategoryWidth, TablesTop, W - CategoryWidth, height},
                                                   &UQSymptomModel::spellcode, &UQSymptomModel::title);
    childTable->onSelectItem = {this, [](const UQSymptomModel& disease) {
                                    PublicConfig::jumphealInfoFor(disease.ID, disease.title);
                                }};
}

QString UQSymptomEncyclopediaVC::kind() const
{
    return segmentControl->selectedIndex() == 0 ? Departments : TypicalGroups;
}

int& UQSymptomEncyclopediaVC::chosenRow()
{
    return segmentControl->selectedIndex() == 0 ? defaultRow : defaultRow2;
}

/// The owner for a request's callback; whatever was asked before is dropped, so that a late reply for
/// another kind or category never fills the lists.
const QObject* UQSymptomEncyclopediaVC::beginLoad()
{
    showLoadingView();
    return load.renew();
}

void UQSymptomEncyclopediaVC::requestDataLog()
{
    const auto answered = [this](const QList<UQSymptomTitleModel>& categories) {
        removeLoadingView();
        clearFilaseView();
        parentDatas = categories;
        parentTable->reloadData();
        requestOfset();
    };
    const auto failed = [this](const RequestError& error) {
        removeLoadingView();
        if (error.isRefusal())
            showError(error.message(), this);
        loadFilaseView(error);
    };
    const QObject* request = beginLoad();
    HTTPRequest::symptomDataHospitalWithType(kind(), {request, answered}, {request, failed});
}

void UQSymptomEncyclopediaVC::requestOfset()
{
    if (segmentControl->selectedIndex() != 0 || hasRequestParent)
        return setCselect();
    const auto followed = followedDepartment();
    if (!followed)
        return setCselect();
    const auto answered = [this](int id) {
        hasRequestParent = true;
        const auto found = std::ranges::find(parentDatas, id, &UQSymptomTitleModel::placeid);
        if (found != parentDatas.end())
            defaultRow = int(found - parentDatas.begin());
        setCselect();
    };
    const auto failed = [this](const RequestError& error) {
        // A refusal is an answer too; only a failed transport asks again next time.
        if (error.isAnswer())
            hasRequestParent = true;
        setCselect();
    };
    const QObject* owner = beginLoad();
    UQDepartMentRequest::getDeptId(followed->dept_id, "2", {owner, answered}, {owner, failed});
}

void UQSymptomEncyclopediaVC::setCselect()
{
    removeLoadingView();
    if (parentDatas.isEmpty())
        return;
    // A row remembered from a longer list falls back to the first.
    const int row = chosenRow() < parentDatas.size() ? chosenRow() : 0;
    chooseCategory(row);

    const QList<RowIndex> inSight = parentTable->visibleRows();
    const RowIndex index{.row = row};
    if (segmentControl->selectedIndex() == 0 && (!inSight.contains(index) || inSight.last() == index))
        parentTable->scrollToRow(index, ListView::Position::Start, false);
}

void UQSymptomEncyclopediaVC::chooseCategory(int row)
{
    chosenRow() = row;
    parentTable->reloadData();
    if (row < 0 || row >= parentDatas.size())
        return;
    const auto answered = [this](const QList<UQSymptomModel>& diseases) {
        removeLoadingView();
        childTable->setItems(diseases);
    };
    const auto failed = [this](const RequestError& error) {
        removeLoadingView();
        // The diseases of the category left behind must not stand beside the new one.
        childTable->setItems({});
        if (error.isRefusal())
            showError(error.message(), this);
    };
    const UQSymptomTitleModel& category = parentDatas[row];
    const QObject* request = beginLoad();
    HTTPRequest::sympotmDataSecondLevelWithType(QString::number(category.type),
                                                QString::number(category.placeid), {request, answered},
                                                {request, failed});
}

void UQSymptomEncyclopediaVC::segmentControlValueChanged()
{
    parentDatas.clear();
    parentTable->reloadData();
    childTable->setItems({});
    requestDataLog();
}

void UQSymptomEncyclopediaVC::searchBtnClick()
{
    searchVC =
        embed(routes::make(routes::HealthSearch{.healthSearchType = routes::HealthSearch::Kind::Symptoms}),
              bounds());
}

void UQSymptomEncyclopediaVC::cancelBtnClick()
{
    if (searchVC && searchVC->parentPage())
        searchVC->goBack();
}

void UQSymptomEncyclopediaVC::goBack()
{
    if (searchVC && searchVC->parentPage())
        searchVC->goBack();
    else
        close();
}
