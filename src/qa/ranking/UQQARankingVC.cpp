#include "qa/ranking/UQQARankingVC.h"

#include "api/CirclePeopleCalls.h"
#include "ui/people/ExpertsList.h"

namespace {

constexpr int PageSize = 10;

} // namespace

void UQQARankingVC::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    setCurrentTitle("达人榜");
    ExpertsList::Options options;
    options.pageSize = PageSize;
    options.rowHeight = UQTopManCell::TallHeight;
    options.rowOpensPerson = false;
    options.request = [](const PageLoad<UQTopManModel>& page) {
        UQHealthVCRequest::getTopManList({{"pageNo", page.number}, {"pageSize", page.size}}, page.success,
                                         page.failure);
    };
    list = add<ExpertsList>(Screen::BelowNavBar, options);
    // The first page comes at once, so that fetching more goes on from it.
    list->refresh();
}
