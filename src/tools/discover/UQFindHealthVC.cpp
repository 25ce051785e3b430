#include "tools/discover/UQFindHealthVC.h"

#include "Common/shell/Services.h"
#include "api/HomeCalls.h"
#include "platform/scroll/GridView.h"
#include "tools/discover/FindHealthCells.h"
#include "ui/cards/FindHealthHeaderView.h"
#include "ui/overlays/Messages.h"

namespace {
constexpr int TestsPerLine = 4;
} // namespace

QSizeF UQFindHealthVC::itemSize(int section, qsizetype entries)
{
    if (section == 0)
        return {float(Screen::Width / std::max<qsizetype>(entries, 1)), FindHealthToolCell::Height};
    return {float(Screen::Width / TestsPerLine), FindHealthTestCell::Height};
}

void UQFindHealthVC::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    setCurrentTitle("发现健康");
    collectionView = add<GridView>(Screen::BelowNavBar);
    collectionView->setBackgroundColor(Qt::white);
    collectionView->sectionCount = [this] { return int(datas.size()); };
    collectionView->rowCount = [this](int section) { return int(datas[section].items.size()); };
    collectionView->sizeFor = [this](RowIndex index) {
        return itemSize(index.section, datas[index.section].items.size());
    };
    collectionView->headerHeightFor = [](int) { return FindHealthHeaderView::Height; };
    collectionView->headerFor = [this](int section) {
        auto* header = collectionView->reuse<FindHealthHeaderView>();
        header->title->setText(datas[section].name);
        return header;
    };
    collectionView->rowFor = [this](RowIndex index) -> View* {
        const UQServiceModel& entry = datas[index.section].items[index.row];
        FindHealthCell* cell = index.section == 0
                                   ? static_cast<FindHealthCell*>(collectionView->reuse<FindHealthToolCell>())
                                   : collectionView->reuse<FindHealthTestCell>();
        cell->fill(entry);
        return cell;
    };
    collectionView->onSelect = {this, [this](RowIndex index) {
                                    const UQServiceModel entry = datas[index.section].items[index.row];
                                    shell::services().btnClick(entry);
                                }};
    requestForHealth();
}

void UQFindHealthVC::requestForHealth()
{
    showLoadingView();
    const auto answered = [this](const QList<UQHomeFindHealthModel>& groups) {
        removeLoadingView();
        datas = groups;
        collectionView->reloadData();
    };
    const auto failed = [this](const RequestError& error) {
        removeLoadingView();
        showError(error.message(), this);
    };
    UQHomeRequest::getFindHealthInfo({this, answered}, {this, failed});
}
