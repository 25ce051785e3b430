#include "tools/eating/UQEatHealthyView.h"

#include "api/HealthCentreCalls.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "platform/scroll/ListView.h"
#include "routes/ToolsRoutes.h"
#include "tools/eating/UQEatHealthyItemCell.h"
#include "ui/Theme.h"
#include "ui/factory/Images.h"

namespace {

constexpr qreal Margin = 10;
constexpr qreal BannerWidth = 300;
constexpr qreal BannerHeight = 88;
constexpr QColor Ground = Theme::GroupedBackground;
constexpr char EmptyText[] = "抱歉，暂无信息喔";

qreal bannerHeight()
{
    return (Screen::Width - 2 * Margin) / BannerWidth * BannerHeight;
}

class UQEatHealthyCell : public View {
public:
    explicit UQEatHealthyCell(const Frame& frame)
        : View(frame),
          imageCenterView(add<ImageView>({Margin, Margin, Screen::Width - 2 * Margin, bannerHeight()},
                                         Picture(), ContentMode::Fill)),
          title(imageCenterView->add<Label>({Margin, 63, imageCenterView->frame().width() - 2 * Margin, 18},
                                            QString(),
                                            TextStyle{.size = Theme::BodySize, .color = Qt::white}))
    {
        setBackgroundColor(Ground);
    }

    void updateBy(const UQEatHealthyModel& column)
    {
        imageCenterView->setImageWithURL(
            column.img_url, ComponentsFactory::drawOriginalWhiteImage(imageCenterView->frame().size()));
        title->setText(column.name);
    }

private:
    ImageView* imageCenterView;
    Label* title;
};

void lookOf(ListView& list)
{
    list.setBackgroundColor(Ground);
    list.showsSeparators = false;
}

} // namespace

qreal UQEatHealthyView::rowHeight()
{
    return bannerHeight() + Margin;
}

UQEatHealthyView::UQEatHealthyView(const Frame& frame) : ZVViewWithPullRefresh(frame)
{
    setBackgroundColor(Ground);
    lookOf(*m_tableView);
    m_tableView->rowHeight = rowHeight();
    m_tableView->bind<UQEatHealthyCell>(
        columns.items(), &UQEatHealthyCell::updateBy,
        {this, [](const UQEatHealthyModel& column) {
             routes::push(routes::HealthyEatingColumn{column.Id, column.name});
         }});
    // The server sends every column at once.
    columns.attach(body, {.paging = {.end = ListEnd::SinglePage}, .emptyText = EmptyText},
                   [](const PageLoad<UQEatHealthyModel>& page) {
                       UQHTTPRequest::health_centerList(page.success, page.failure);
                   });
    body.show(&columns);
}

UQEatHealthyItemView::UQEatHealthyItemView(const Frame& frame, const QString& columnId)
    : ZVViewWithPullRefresh(frame), Id(columnId)
{
    setBackgroundColor(Ground);
    lookOf(*m_tableView);
    m_tableView->rowHeight = UQEatHealthyItemCell::height();
    m_tableView->rowCount = [this](int) { return int((articles.items().size() + 1) / 2); };
    m_tableView->rowFor = [this](RowIndex index) {
        auto* cell = m_tableView->reuse<UQEatHealthyItemCell>();
        cell->reloadData(articles.items().mid(2 * index.row, 2));
        return cell;
    };
    articles.attach(body,
                    {.paging = {.pageSize = PageSize, .end = ListEnd::ShortPage}, .emptyText = EmptyText},
                    [this](const PageLoad<UQEatHealthyItemModel>& page) { request(page); });
    body.show(&articles);
}

void UQEatHealthyItemView::request(const PageLoad<UQEatHealthyItemModel>& page)
{
    const auto answered = [this, page](const UQEatHealthyColumnPage& column) {
        if (!hasSetTitle) {
            hasSetTitle = true;
            setTitleName(column.columnName);
        }
        page.success(column.articles);
    };
    UQHTTPRequest::gethealth_centerPagelist(Id, page.size, page.number, {this, answered}, page.failure);
}
