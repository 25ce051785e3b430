/// The home page's module grid.
#pragma once

#include "models/UQHomeModuleModel.h"
#include "platform/view/View.h"

class UQFunctionCollectionViewCell;

/// The home page's module grid. It is as high as its rows; any room that it is given below stays clear.
class UQFunctionTableViewCell : public View {
public:
    explicit UQFunctionTableViewCell(const Frame& frame = {});

    static qreal heightFor(qsizetype moduleCount);

    void fillCellWithDatas(const QList<UQHomeModuleModel>& modules);

    /// The place of the tapped module.
    Callback<int> didSelectedAtIndex;

private:
    View* const collectionView;
    QList<UQFunctionCollectionViewCell*> items;
};
