#include "home/modules/UQFunctionTableViewCell.h"

#include "home/modules/UQFunctionCollectionViewCell.h"

using ModuleCell = UQFunctionCollectionViewCell;

UQFunctionTableViewCell::UQFunctionTableViewCell(const Frame& frame)
    : View(frame), collectionView(add<View>({0, 0, Screen::Width, 0}))
{
    collectionView->setBackgroundColor(Qt::white);
}

qreal UQFunctionTableViewCell::heightFor(qsizetype moduleCount)
{
    const qsizetype rows = (moduleCount + ModuleCell::Columns - 1) / ModuleCell::Columns;
    return rows * ModuleCell::Size.height();
}

void UQFunctionTableViewCell::fillCellWithDatas(const QList<UQHomeModuleModel>& modules)
{
    // The items stay from fill to fill, so that a reload does not take one from under the finger.
    while (items.size() > modules.size())
        items.takeLast()->removeFromSuperview();
    for (int index = int(items.size()); index < modules.size(); ++index) {
        const int row = index / ModuleCell::Columns;
        const QPointF origin(index % ModuleCell::Columns * Screen::Width / ModuleCell::Columns,
                             row * ModuleCell::Size.height());
        items.append(collectionView->add<ModuleCell>({origin, ModuleCell::Size}));
        items.last()->setOnTap({this, [this, index] { didSelectedAtIndex(index); }});
    }
    for (qsizetype index = 0; index < modules.size(); ++index)
        items[index]->showModule(modules[index]);

    collectionView->setHeight(heightFor(modules.size()));
    setSize(collectionView->frame().size());
}
