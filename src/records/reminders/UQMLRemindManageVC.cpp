#include "records/reminders/UQMLRemindManageVC.h"

#include "records/reminders/UQMLRemindManageCell.h"
#include "ui/Theme.h"
#include "ui/overlays/Messages.h"

void UQMLRemindManageVC::viewDidLoad()
{
    UQTableListSuperVC::viewDidLoad();
    analyticsName = "我的提醒";
    setCurrentTitle("我的提醒");

    tableBackColor = Theme::GroupedBackground;
    tableView = addTable();
    tableView->showsSeparators = false;
    tableView->rowCount = [this](int) { return int(book->reminders().size()); };
    tableView->heightFor = [this](RowIndex index) {
        return isExpanded(index) ? UQMLRemindManageCell::ExpandedHeight
                                 : UQMLRemindManageCell::CollapsedHeight;
    };
    tableView->rowFor = [this](RowIndex index) { return rowFor(index); };
    tableView->canSelect = [this](RowIndex index) { return !isExpanded(index); };
    tableView->onSelect = {this, &UQMLRemindManageVC::expand};

    book->onRefused = {this, [this](const RequestError& error) {
                           showError(error.message(), this);
                           showRows();
                       }};
    requestData();
}

View* UQMLRemindManageVC::rowFor(RowIndex index)
{
    const UQExamineRemindModel& reminder = book->reminders()[index.row];
    const int id = reminder.ID;
    auto* cell = tableView->reuse<UQMLRemindManageCell>();
    cell->fillCellWithValue(reminder, isExpanded(index));
    cell->didSwitched = {this, [this, id](bool on) { book->setOpen(id, on); }};
    cell->didRemove = {this, [this, id] { remove(id); }};
    cell->didFinishChanged = {this, [this, id](const QDateTime& time) {
                                  expandedId.reset();
                                  book->setTime(id, time);
                                  showRows();
                              }};
    return cell;
}

void UQMLRemindManageVC::requestData()
{
    const auto answered = [this](const QList<UQExamineRemindModel>& reminders) {
        removeLoadingView();
        clearFilaseView();
        book->reset(reminders);
        showRows();
    };
    const auto failed = [this](const RequestError& error) {
        removeLoadingView();
        loadFilaseView(error);
        showError(error.message(), this);
    };
    showLoadingView();
    UQMLRequest::getExamineRemindListWithCompletion({this, answered}, {this, failed});
}

void UQMLRemindManageVC::showRows()
{
    tableView->reloadData();
    if (book->reminders().isEmpty())
        showNoDataPrompt(tableView, "暂无提醒");
    else
        removeNoDataPrompt();
}

void UQMLRemindManageVC::expand(RowIndex index)
{
    expandedId = book->reminders()[index.row].ID;
    tableView->reloadData();
    tableView->scrollToRow(index, ListView::Position::Middle);
}

void UQMLRemindManageVC::remove(int id)
{
    showLoading("正在删除...", this);
    const auto removed = [this] {
        hideAllHuds(this);
        expandedId.reset();
        showRows();
    };
    const auto failed = [this](const RequestError& error) {
        hideAllHuds(this);
        showError(error.message(), this);
    };
    book->remove(id, {this, removed}, {this, failed});
}
