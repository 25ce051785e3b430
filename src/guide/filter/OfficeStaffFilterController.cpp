#include "guide/filter/OfficeStaffFilterController.h"

#include "guide/filter/FilterCells.h"
#include "ui/Theme.h"
#include "ui/overlays/Messages.h"

namespace {

constexpr qreal GroupsWidth = 150;
constexpr qreal RowHeight = 50;

} // namespace

OfficeStaffFilterController::OfficeStaffFilterController(const Frame& frame, OfficeStaffModel& record,
                                                         Columns columns)
    : View(frame), myOfficeData(record)
{
    const qreal split = columns == Columns::GroupsAndChoices ? GroupsWidth : 0;
    myLeftTableView = addList<OfficeStaffFilterLeftCell>({0, 0, split, frame.height()}, groups);
    myLeftTableView->setBackgroundColor(Theme::Background);
    myLeftTableView->onSelect = {this, &OfficeStaffFilterController::pickGroup};

    myRightTableView = addList<OfficeStaffFilterRightCell>(bounds().adjusted(split, 0, 0, 0), choices);
    myRightTableView->showsSeparators = columns == Columns::ChoicesOnly;
    myRightTableView->onSelect = {this, &OfficeStaffFilterController::pickChoice};
}

template <class Cell>
ListView* OfficeStaffFilterController::addList(const Frame& frame, const FilterColumn& column)
{
    auto* list = add<ListView>(frame);
    list->rowHeight = RowHeight;
    list->showsSeparators = false;
    list->rowCount = [&column](int) { return int(column.rows.size()); };
    list->rowFor = [list, &column](RowIndex index) {
        auto* cell = list->reuse<Cell>();
        cell->setData(column.rows[index.row], index.row == column.mark);
        return cell;
    };
    return list;
}

void OfficeStaffFilterController::reloadLists()
{
    myLeftTableView->reloadData();
    myRightTableView->reloadData();
}

void OfficeStaffFilterController::showMarks()
{
    reloadLists();
    myLeftTableView->scrollToTop(false);
    myRightTableView->scrollToTop(false);
    if (groups.mark)
        myLeftTableView->scrollToRow({.row = *groups.mark}, ListView::Position::Start, false);
    if (choices.mark)
        myRightTableView->scrollToRow({.row = *choices.mark}, ListView::Position::Start, false);
}

const QObject* OfficeStaffFilterController::startLoading()
{
    const QObject* request = load.renew();
    hideAllHuds(this);
    showLoadingGif(this);
    return request;
}

void OfficeStaffFilterController::stopLoading()
{
    hideAllHuds(this);
}

OnError OfficeStaffFilterController::showingFailure(const QObject* load)
{
    return {load, [this](const RequestError& error) {
                stopLoading();
                showError(error.message(), this);
            }};
}

void OfficeStaffFilterController::pickGroup(RowIndex index)
{
    groups.mark = index.row;
    choices = {};
    groupChanged();
    reloadLists();
    myRightTableView->scrollToTop(false);
}

void OfficeStaffFilterController::pickChoice(RowIndex index)
{
    choices.mark = index.row;
    reloadLists();
    write(choices.rows[index.row]);
    successSelectOfficeStaffModel();
}
