#pragma once

#include "models/UQHealthHomeModel.h"
#include "models/ZVFavoriteModels.h"
#include "ui/lists/PagedList.h"
#include "ui/page/ZVSuperViewController.h"

class ListView;
class ZVSectionView;

/// The user's favourite articles, all on one list of at most 200.
class ZVFavoriteHealthInfoVC : public View {
public:
    static constexpr int PageSize = 200;

    explicit ZVFavoriteHealthInfoVC(const Frame& frame);

    /// The number of articles listed, after each load and removal.
    Callback<int> refreZVFavoriteHealthInfoVCCount;

private:
    void reload();
    void showArticles(const QList<UQHealthHomeModel>& articles);
    void promptUpdate();
    void remove(RowIndex index);

    ListView* m_tableView;
    View* noResultView = nullptr;
    QList<UQHealthHomeModel> arrayData;
};

/// The user's favourite videos, by pages of 100.
class ZVFavoriteMovieViewController : public View {
public:
    static constexpr int PageSize = 100;

    explicit ZVFavoriteMovieViewController(const Frame& frame);

    /// The page's loading view, while a removal is under way.
    Callback<bool> showsLoading;

    /// The total that the server last gave, less what has been removed since.
    Callback<int> refreZVFavoriteMovieVCCount;

    void refresh() { videos.refresh(); }

private:
    void request(const PageLoad<ZVFavoriteMovieModel>& page);
    void setCountNumber(qint64 count);
    void failed(const RequestError& error);
    void remove(RowIndex index);

    ListView* table;
    View* noResultView = nullptr;
    PagedList<ZVFavoriteMovieModel> videos;
    qint64 count_number = 0;
    /// The total of the last page that came.
    qint64 reportedCount = 0;
};

/// "我的收藏": the favourite articles and videos, each on its segment.
class ZVFavoriteViewController : public ZVSuperViewController {
protected:
    void viewDidLoad() override;

private:
    void actionClickSectionAt(int index);
    void refreZVFavoriteHealthInfoVCCount(int count);
    void refreZVFavoriteMovieVCCount(int count);

    ZVSectionView* section_view = nullptr;
    ZVFavoriteHealthInfoVC* healthInfoVC = nullptr;
    ZVFavoriteMovieViewController* favoriteMoviewVC = nullptr;
};
