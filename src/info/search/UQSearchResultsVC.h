#pragma once

#include "routes/InfoRoutes.h"
#include "routes/PlansRoutes.h"
#include "ui/lists/PagedList.h"
#include "ui/page/ZVSuperViewController.h"

#include <memory>

class ListView;

/// The results of one kind of search: hospitals, news, the encyclopaedia, questions, health services,
/// recovery plans, examination items or guide hospitals. Each kind has its own rows, paging and taps.
class UQSearchResultsVC : public ZVSuperViewController {
public:
    explicit UQSearchResultsVC(const routes::SearchResults& route) : search(route) {}
    explicit UQSearchResultsVC(const routes::PlanSearchResults& route)
        : search{.kind = routes::HealthSearch::Kind::RecoveryPlans, .searchKey = route.searchKey}
    {
    }

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewWillDisappear() override;

private:
    using Kind = routes::HealthSearch::Kind;

    template <class Item, class Cell, class Fill>
    PagedList<Item>& showList(Fill fill, Callback<const Item&> open, const PagedListOptions& options,
                              typename PagedList<Item>::Request request);
    void showHospitals();
    void showNews();
    void showEncyclopaedia();
    void showQuestions();
    void showHealthServices();
    void showRecoveryPlans();
    void showExaminations();
    void showHospitalGuides();
    void showPlanCount(int total);

    const routes::SearchResults search;
    ListView* list = nullptr;
    std::unique_ptr<ListSource> results;
};
