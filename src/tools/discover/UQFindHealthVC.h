#pragma once

#include "models/UQServiceModel.h"
#include "routes/ToolsRoutes.h"
#include "ui/page/ZVSuperViewController.h"

class GridView;

/// "发现健康": the tools and tests that the server lists, in groups; each opens what it is set up for.
class UQFindHealthVC : public ZVSuperViewController {
public:
    explicit UQFindHealthVC(const routes::FindHealth&) {}

    /// The size of an entry: the first group's share one line, the others go four to a line.
    static QSizeF itemSize(int section, qsizetype entries);

protected:
    void viewDidLoad() override;

private:
    void requestForHealth();

    GridView* collectionView = nullptr;
    QList<UQHomeFindHealthModel> datas;
};
