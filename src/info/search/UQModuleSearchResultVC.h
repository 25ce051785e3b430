#pragma once

#include "models/UQHomeModuleModel.h"
#include "routes/InfoRoutes.h"
#include "ui/lists/PagedList.h"
#include "ui/page/ZVSuperViewController.h"

/// The home modules whose names match a word.
class UQModuleSearchResultVC : public ZVSuperViewController {
public:
    explicit UQModuleSearchResultVC(const routes::ModuleSearchResults& route) : searchKey(route.searchKey) {}

protected:
    void viewDidLoad() override;

private:
    void request(const PageLoad<UQHomeModuleModel>& page);

    const QString searchKey;
    PagedList<UQHomeModuleModel> modules;
};
