#include "community/people/recommendations/UQWriterRecommendVC.h"

#include "api/CirclePeopleCalls.h"
#include "community/people/recommendations/WriterCells.h"
#include "platform/controls/Alert.h"
#include "platform/scroll/ListView.h"
#include "routes/CirclesRoutes.h"
#include "routes/PostsRoutes.h"
#include "ui/overlays/Messages.h"

namespace {

constexpr QColor PageBackground{Theme::LightLine};

void open(const UQRecommendInfoModel& recommendation)
{
    const qint64 id = recommendation.recordId.toLongLong();
    if (recommendation.type == UQRecommendInfoModel::Post)
        routes::push(routes::Post{.contentId = id, .countsPageView = false});
    else
        routes::push(routes::Topic{.talkingId = id});
}

} // namespace

UQWriterRecommendVC::Row UQWriterRecommendVC::measured(const UQRecommendInfoModel& recommendation)
{
    switch (recommendation.type) {
    case UQRecommendInfoModel::Post:
        return {recommendation, UQWriterCell::Height, 0};
    case UQRecommendInfoModel::Topic: {
        const qreal content = UQWriterContentCell::contentHeightFor(recommendation.content);
        return {recommendation, UQWriterContentCell::heightFor(content), content + 1};
    }
    default:
        return {recommendation, 0, 0};
    }
}

void UQWriterRecommendVC::viewDidLoad()
{
    UQTableListSuperVC::viewDidLoad();
    setCurrentTitle("小编推荐");
    tableBackColor = PageBackground;
    setBackgroundColor(PageBackground);
    setRightBy(Picture::glyph(0xE60E, 17, Theme::Text), "清空", {this, &UQWriterRecommendVC::deleteMsg});

    collectionView = addTable();
    collectionView->showsSeparators = false;
    collectionView->rowCount = [this](int) { return int(data.size()); };
    collectionView->heightFor = [this](RowIndex index) { return data.at(index.row).height; };
    collectionView->rowFor = [this](RowIndex index) -> View* {
        const Row& row = data.at(index.row);
        if (row.recommendation.type == UQRecommendInfoModel::Post) {
            auto* cell = collectionView->reuse<UQWriterCell>();
            cell->initCell(row.recommendation);
            return cell;
        }
        auto* cell = collectionView->reuse<UQWriterContentCell>();
        cell->initCell(row.recommendation, row.contentHeight);
        return cell;
    };
    collectionView->onSelect = {this, [this](RowIndex index) { open(data.at(index.row).recommendation); }};
    loadData();
}

void UQWriterRecommendVC::loadData()
{
    showLoadingGif(this);
    UQHealthVCRequest::getRecommendList({this, &UQWriterRecommendVC::showRows},
                                        {this, [this](const RequestError&) { hideAllHuds(this); }});
}

void UQWriterRecommendVC::showRows(const QList<UQRecommendInfoModel>& recommendations)
{
    hideAllHuds(this);
    data.clear();
    for (const UQRecommendInfoModel& recommendation : recommendations)
        data << measured(recommendation);
    collectionView->reloadData();
    if (data.isEmpty())
        showNoDataPrompt(collectionView, "暂无数据!");
    else
        removeNoDataPrompt();
}

void UQWriterRecommendVC::deleteMsg()
{
    showActionSheet(
        {}, {AlertAction{"清空小编推荐", {this, &UQWriterRecommendVC::clearMsg}, AlertAction::Destructive},
             AlertAction::cancel()});
}

void UQWriterRecommendVC::clearMsg()
{
    showLoadingGif(this);
    UQHealthVCRequest::clearRecommendList({this, [this] { showRows({}); }},
                                          {this, [this](const RequestError&) { hideAllHuds(this); }});
}
