#pragma once

#include "models/UQHomeModuleModel.h"
#include "ui/page/ZVSuperViewController.h"

class GridView;

/// The more-functions page: every module in titled groups, with a search by name.
class UQModuleViewController : public ZVSuperViewController {
protected:
    void viewDidLoad() override;

private:
    void addGrid();
    void addSearchBox();
    void requestData();
    void onSearch();
    void cancelBtnClick();

    QList<UQAllModuleModel> datas;
    GridView* collectionView = nullptr;
    QPointer<Page> searchVC;
};
