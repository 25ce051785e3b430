#include "mine/favourites/ZVFavoriteViewController.h"

#include "Common/Notifications.h"
#include "Common/identity/ZVCommonTool.h"
#include "Common/session/ZVUser_Info.h"
#include "api/FavouriteArticleCalls.h"
#include "api/MediaRecordCalls.h"
#include "mine/favourites/ZVFavoriteMovieTableViewCell.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "platform/scroll/ListView.h"
#include "routes/VideoRoutes.h"
#include "services/PageJumps.h"
#include "ui/Theme.h"
#include "ui/bars/ZVSectionView.h"
#include "ui/cards/UQHomeHealTipView.h"
#include "ui/overlays/Messages.h"

namespace {

constexpr qreal SectionHeight = 45;
constexpr qreal ListTop = Screen::NavBarHeight + SectionHeight;
constexpr Frame ListFrame{0, ListTop, Screen::Width, Screen::Height - ListTop};
constexpr qreal EmptyPictureSize = 100;
constexpr qreal EmptyTextGap = 24;
constexpr qreal EmptyLineGap = 5;
constexpr qreal EmptyLineHeight = 15;
/// The picture and the two lines, with the room that they leave below them.
constexpr qreal EmptyBlockHeight =
    EmptyPictureSize + EmptyTextGap + EmptyLineHeight + EmptyLineGap + EmptyLineHeight + 45;
constexpr QColor EmptyTextColor{196, 196, 196};
constexpr QColor SegmentTitle{146, 146, 146};
constexpr auto VideoType = "01";

/// What both lists show when they hold nothing.
View* addEmptyView(View* host, const Frame& frame)
{
    auto* empty = host->add<View>(frame);
    empty->setBackgroundColor(Qt::white);
    const qreal top = (frame.height() - EmptyBlockHeight) / 2;
    empty->add<ImageView>({(frame.width() - EmptyPictureSize) / 2, top, EmptyPictureSize, EmptyPictureSize},
                          Picture("movieAndNovel"));
    const qreal firstLine = top + EmptyPictureSize + EmptyTextGap;
    empty->add<Label>(
        {0, firstLine, frame.width(), EmptyLineHeight}, "啊哦,您还没有收藏任何内容哦...",
        TextStyle{.size = Theme::HeadingSize, .color = EmptyTextColor, .align = Qt::AlignCenter});
    empty->add<Label>({0, firstLine + EmptyLineHeight + EmptyLineGap, frame.width(), EmptyLineHeight},
                      "快快找点自己喜欢的内容吧",
                      TextStyle{.size = Theme::BodySize, .color = EmptyTextColor, .align = Qt::AlignCenter});
    return empty;
}

void replaceEmptyView(View*& current, View* host, const Frame& frame, bool isEmpty)
{
    delete std::exchange(current, nullptr);
    if (isEmpty)
        current = addEmptyView(host, frame);
}

/// A failed exchange in a toast; a lost login has been dealt with already.
void tellFailure(const RequestError& error)
{
    if (!error.isUnauthorized())
        toast(error.message());
}

} // namespace

ZVFavoriteHealthInfoVC::ZVFavoriteHealthInfoVC(const Frame& frame) : View(frame)
{
    m_tableView = add<ListView>(bounds());
    m_tableView->showsSeparators = false;
    m_tableView->rowHeight = UQHomeHealTipView::Height;
    m_tableView->rowCount = [this](int) { return int(arrayData.size()); };
    m_tableView->rowFor = [this](RowIndex index) {
        auto* cell = m_tableView->reuse<UQHomeHealTipView>();
        cell->setData(arrayData[index.row]);
        cell->updateWithFav(arrayData[index.row]);
        return cell;
    };
    m_tableView->onSelect = {this, [this](RowIndex index) {
                                 if (index.row < arrayData.size())
                                     PublicConfig::jumpWebView(arrayData[index.row].h5_url,
                                                               arrayData[index.row].title, false);
                             }};
    m_tableView->onDelete = {this, &ZVFavoriteHealthInfoVC::remove};
    Notifications::FavoriteStatusChange.observe({this, &ZVFavoriteHealthInfoVC::reload});
    reload();
}

void ZVFavoriteHealthInfoVC::reload()
{
    m_tableView->scrollToTop(false);
    HTTPRequest::getCollectionListWithPage(1, PageSize, {this, &ZVFavoriteHealthInfoVC::showArticles},
                                           {this, [this](const RequestError&) {
                                                m_tableView->reloadData();
                                                promptUpdate();
                                            }});
}

void ZVFavoriteHealthInfoVC::showArticles(const QList<UQHealthHomeModel>& articles)
{
    arrayData = articles.mid(0, PageSize);
    promptUpdate();
    m_tableView->reloadData();
}

void ZVFavoriteHealthInfoVC::promptUpdate()
{
    replaceEmptyView(noResultView, this, m_tableView->frame(), arrayData.isEmpty());
    refreZVFavoriteHealthInfoVCCount(int(arrayData.size()));
}

void ZVFavoriteHealthInfoVC::remove(RowIndex index)
{
    if (index.row >= arrayData.size())
        return;
    const QString articleId = arrayData[index.row].zxid;
    HTTPRequest::delCollectionHosInfoWithId(
        articleId,
        {this,
         [this, articleId](bool removed) {
             const auto found = std::ranges::find(arrayData, articleId, &UQHealthHomeModel::zxid);
             if (!removed || found == arrayData.end())
                 return;
             arrayData.erase(found);
             m_tableView->reloadData();
             promptUpdate();
         }},
        {this, [](const RequestError&) { toastInCenter("取消收藏失败"); }});
}

ZVFavoriteMovieViewController::ZVFavoriteMovieViewController(const Frame& frame) : View(frame)
{
    table = add<ListView>(bounds());
    table->setBackgroundColor(Qt::transparent);
    table->showsSeparators = false;
    table->rowHeight = ZVFavoriteMovieTableViewCell::Height;
    table->bind<ZVFavoriteMovieTableViewCell>(
        videos.items(), &ZVFavoriteMovieTableViewCell::setCellContent,
        {this, [](const ZVFavoriteMovieModel& movie) {
             routes::push(routes::Video{.id = QString::number(movie.product_id)});
         }});
    table->onDelete = {this, &ZVFavoriteMovieViewController::remove};
    videos.attach(table,
                  {.paging = {.pageSize = PageSize, .end = ListEnd::Total},
                   .emptyText = {},
                   .showsLoading = false,
                   .showsFailedView = false,
                   .toast = FailureToast::Never},
                  [this](const PageLoad<ZVFavoriteMovieModel>& page) { request(page); });
    videos.onLoaded = {this, [this](const PageRequest& page) {
                           if (page.isFirst)
                               setCountNumber(reportedCount);
                       }};
    videos.onFailed = {this, tellFailure};
    setCountNumber(0);
    Notifications::MovieDetailHasChange.observe({this, [this] { videos.refresh(); }});
    videos.refresh();
}

void ZVFavoriteMovieViewController::request(const PageLoad<ZVFavoriteMovieModel>& page)
{
    const ZVUser_Info& user = ZVUser_Info::getUserInfo();
    HTTPRequest::getUserCollectionWithUser_id(
        user.my_User_id, ZVCommonTool::getAppUUID(), user.my_token, VideoType, page.number, page.size,
        {this,
         [this, page](const ZVFavoritePage<ZVFavoriteMovieModel>& converted) {
             if (page.isFirst)
                 reportedCount = converted.count;
             // A later page leaves the total as the first one gave it.
             page.successWithTotal(converted.products,
                                   int(std::min<qint64>(page.isFirst ? converted.count : count_number,
                                                        std::numeric_limits<int>::max())));
         }},
        page.failure);
}

void ZVFavoriteMovieViewController::setCountNumber(qint64 count)
{
    count_number = count;
    replaceEmptyView(noResultView, this, table->frame(), count == 0);
    refreZVFavoriteMovieVCCount(int(std::min<qint64>(count, std::numeric_limits<int>::max())));
    if (count == 0)
        table->setEditing(false, false);
    table->setVisible(count != 0);
}

void ZVFavoriteMovieViewController::remove(RowIndex index)
{
    if (index.row >= videos.items().size())
        return;
    const qint32 productId = videos.items()[index.row].product_id;
    showsLoading(true);
    HTTPRequest::CancelFavoriteWith(QString::number(productId),
                                    {this,
                                     [this, productId] {
                                         showsLoading(false);
                                         const bool listed = std::ranges::any_of(
                                             videos.items(), [productId](const ZVFavoriteMovieModel& movie) {
                                                 return movie.product_id == productId;
                                             });
                                         if (!listed)
                                             return;
                                         videos.remove([productId](const ZVFavoriteMovieModel& movie) {
                                             return movie.product_id == productId;
                                         });
                                         setCountNumber(std::max<qint64>(count_number - 1, 0));
                                     }},
                                    {this, [this](const RequestError& error) {
                                         showsLoading(false);
                                         tellFailure(error);
                                     }});
}

void ZVFavoriteViewController::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    setCurrentTitle("我的收藏");
    analyticsName = "收藏";

    section_view = add<ZVSectionView>({0, Screen::NavBarHeight, Screen::Width, SectionHeight});
    section_view->setBackgroundColor(Qt::white);
    section_view->reload({"资讯", "影视"}, {.normal = {.color = SegmentTitle},
                                            .pressed = {.color = Theme::Blue, .background = "segmentbg_2"},
                                            .current = {.color = Theme::Blue, .background = "segmentbg_1"},
                                            .size = {Screen::Width / 2, SectionHeight}});
    section_view->didSelectButton.connect({this, &ZVFavoriteViewController::actionClickSectionAt});
    actionClickSectionAt(0);
}

void ZVFavoriteViewController::actionClickSectionAt(int index)
{
    if (!favoriteMoviewVC) {
        favoriteMoviewVC = add<ZVFavoriteMovieViewController>(ListFrame);
        favoriteMoviewVC->showsLoading = {this, [this](bool shown) {
                                              if (shown)
                                                  showLoadingView();
                                              else
                                                  removeLoadingView();
                                          }};
        favoriteMoviewVC->refreZVFavoriteMovieVCCount = {
            this, &ZVFavoriteViewController::refreZVFavoriteMovieVCCount};
        healthInfoVC = add<ZVFavoriteHealthInfoVC>(ListFrame);
        healthInfoVC->refreZVFavoriteHealthInfoVCCount = {
            this, &ZVFavoriteViewController::refreZVFavoriteHealthInfoVCCount};
        // The video list told its count before it knew whom to tell.
        refreZVFavoriteMovieVCCount(0);
    }
    favoriteMoviewVC->setVisible(index == 1);
    healthInfoVC->setVisible(index != 1);
}

void ZVFavoriteViewController::refreZVFavoriteHealthInfoVCCount(int count)
{
    if (!section_view->getButtonArray().isEmpty())
        section_view->getButtonArray()[0]->setTitle(QString("资讯(%1)").arg(count));
}

void ZVFavoriteViewController::refreZVFavoriteMovieVCCount(int count)
{
    if (section_view->getButtonArray().size() >= 2)
        section_view->getButtonArray()[1]->setTitle(QString("影视(%1)").arg(count));
}
