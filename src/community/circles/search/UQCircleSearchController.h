#pragma once

#include "api/CircleCalls.h"
#include "community/posts/row/UQCircleSearchContentCellTableViewCell.h"
#include "ui/lists/PagedList.h"
#include "ui/lists/UQTableListSuperVC.h"

#include <variant>

class ListView;

/// One kind of result of a search in the circles, posts or circles, ten at a time, with the word coloured.
class UQCircleSearchController : public UQTableListSuperVC {
public:
    UQCircleSearchController(const QString& key, CircleSearchType searchType)
        : key(key), searchType(searchType)
    {
    }

    using Result = std::variant<SearchPostRow, UQMoreCircleModel>;

protected:
    void viewDidLoad() override;

private:
    void search(const PageLoad<Result>& page);
    void didTapButton(const UQMoreCircleModel& circle);
    void joinOrQuitCircle(const UQMoreCircleModel& circle);
    void openPost(const UQCircleContentModel& post);
    void edit(const PostEdit& change);

    const QString key;
    const CircleSearchType searchType;
    PagedList<Result> results;
    ListView* tableView = nullptr;
};
