#include "home/modules/UQHomeToolCommonVC.h"

#include "Common/json/Readers.h"
#include "api/DepartmentCalls.h"
#include "home/modules/HomeModules.h"
#include "home/modules/UQHomeToolCommonCollectionCell.h"
#include "models/Records.h"
#include "platform/scroll/GridView.h"

UQHomeToolCommonVC::UQHomeToolCommonVC(const routes::ToolCategory& category) : Id(category.id)
{
    setCurrentTitle(category.title);
}

void UQHomeToolCommonVC::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();

    using Cell = UQHomeToolCommonCollectionCell;
    const auto open = [](const UQHomeModuleModel& module) {
        HomeModules::open(module, HomeModules::Place::CommonTools);
    };
    collectionView = add<GridView>(Screen::BelowNavBar);
    collectionView->setBackgroundColor(Qt::white);
    collectionView->itemSize = Cell::Size;
    collectionView->bind<Cell>(datasource, &Cell::refreViewModel, {this, open});

    UQDepartMentRequest::findAssociationModuleByModuleId(Id, {this, &UQHomeToolCommonVC::showModules}, {});
}

void UQHomeToolCommonVC::showModules(const QList<UQHomeModuleModel>& modules)
{
    datasource = modules;
    collectionView->reloadData();
}
