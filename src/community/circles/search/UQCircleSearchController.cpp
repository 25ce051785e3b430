#include "community/circles/search/UQCircleSearchController.h"

#include "Common/Notifications.h"
#include "community/circles/cells/UQCircleCell.h"
#include "community/posts/row/UQCircleInfoHeaderView.h"
#include "platform/controls/Hairline.h"
#include "platform/controls/Label.h"
#include "platform/scroll/ListView.h"
#include "routes/CirclesRoutes.h"
#include "routes/PostsRoutes.h"
#include "ui/Theme.h"
#include "ui/alerts/UQAlertController.h"
#include "ui/overlays/Messages.h"

namespace {

using Search = UQCircleSearchController;
using Post = UQCircleContentModel;

constexpr int PageSize = 10;
constexpr qreal CircleRowHeight = 80;

QList<Search::Result> resultsOf(const CircleSearchResult& found)
{
    QList<Search::Result> results;
    for (Post post : found.posts) {
        // A result's own id names the search record; the post's id comes as `tiezi_id`.
        post.contentId = post.recordId.toLongLong();
        results << SearchPostRow(post);
    }
    for (const UQMoreCircleModel& circle : found.circles)
        results << circle;
    return results;
}

} // namespace

void UQCircleSearchController::viewDidLoad()
{
    UQTableListSuperVC::viewDidLoad();
    setCurrentTitle("搜索");
    tableBackColor = Theme::GroupedBackground;
    tableView = addTable(bounds().adjusted(0, Screen::NavBarHeight, 0, 0));
    tableView->showsSeparators = false;

    PostDelegate delegate = usualPostDelegate(this, {this, &Search::openPost}, {this, &Search::edit});
    delegate.upTieZi = {};
    tableView->rowCount = [this](int) { return int(results.items().size()); };
    tableView->heightFor = [this](RowIndex index) {
        const auto* post = std::get_if<SearchPostRow>(&results.items().at(index.row));
        return post ? post->height : CircleRowHeight;
    };
    tableView->rowFor = [this, delegate](RowIndex index) -> View* {
        const bool isLast = index.row == int(results.items().size()) - 1;
        const Result& result = results.items().at(index.row);
        if (const auto* post = std::get_if<SearchPostRow>(&result)) {
            auto* cell = tableView->reuse<UQCircleSearchContentCellTableViewCell>(delegate);
            cell->initCell(*post);
            cell->headerViewForCell->emphasizeWord(key, Theme::Blue);
            cell->bottomLine->setVisible(!isLast);
            return cell;
        }
        const auto& circle = std::get<UQMoreCircleModel>(result);
        auto* cell = tableView->reuse<UQCircleCell>();
        cell->didTapButton = {this, &Search::didTapButton};
        cell->initCell(circle);
        cell->setHeight(CircleRowHeight);
        if (!key.isEmpty())
            cell->nameLabel->emphasize(key, {.color = Theme::Blue});
        cell->bottomLine->setVisible(!isLast);
        return cell;
    };
    tableView->onSelect = {this, [this](RowIndex index) {
                               const Result& result = results.items().at(index.row);
                               if (const auto* post = std::get_if<SearchPostRow>(&result))
                                   return openPost(post->post);
                               const auto& circle = std::get<UQMoreCircleModel>(result);
                               routes::push(routes::Circle{circle.circleId, circle.circleName});
                           }};

    results.attach(tableView,
                   {.paging = {.pageSize = PageSize, .end = ListEnd::ShortPage},
                    .emptyText = "抱歉，暂无相关结果哦",
                    .showsFailedView = false,
                    .toast = FailureToast::Never},
                   [this](const PageLoad<Result>& page) { search(page); });
    results.reload();
}

void UQCircleSearchController::search(const PageLoad<Result>& page)
{
    const auto found = [page](const CircleSearchResult& reply) { page.success(resultsOf(reply)); };
    UQHealthVCRequest::searchHealthCircle(key, searchType, page.number, page.size, {this, found},
                                          page.failure);
}

void UQCircleSearchController::didTapButton(const UQMoreCircleModel& circle)
{
    if (!circle.isJoin)
        return joinOrQuitCircle(circle);
    UQAlertController::showActionSheet({}, "取消", {}, {"退出圈子"},
                                       {this, [this, circle](int index, const QString&) {
                                            if (index == 0)
                                                joinOrQuitCircle(circle);
                                        }});
}

void UQCircleSearchController::joinOrQuitCircle(const UQMoreCircleModel& circle)
{
    const qint64 id = circle.circleId;
    const bool wasJoined = circle.isJoin;
    const auto changed = [this, id, wasJoined] {
        hideAllHuds(this);
        results.update(
            [id](const Result& result) {
                const auto* found = std::get_if<UQMoreCircleModel>(&result);
                return found && found->circleId == id;
            },
            [wasJoined](Result& result) { std::get<UQMoreCircleModel>(result).isJoin = !wasJoined; });
        Notifications::DidJoinOrQuitCircle.post();
    };
    const auto failed = [this](const RequestError& error) {
        hideAllHuds(this);
        showError(error.message(), this);
    };
    showLoadingGif(this);
    UQHealthVCRequest::joinAndQuitCircle(QString::number(id), wasJoined, {this, changed}, {this, failed});
}

void UQCircleSearchController::openPost(const Post& post)
{
    // The row shows the post's counts, which the detail may change.
    routes::Post detail = detailOfListedPost(this, post, [this](const PostEdit& change) { edit(change); });
    detail.countsPageView = false;
    routes::push(detail);
}

void UQCircleSearchController::edit(const PostEdit& change)
{
    results.update([](const Result& result) { return std::holds_alternative<SearchPostRow>(result); },
                   [&change](Result& result) { change(std::get<SearchPostRow>(result).post); });
}
