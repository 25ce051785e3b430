#include "tools/eating/UQEatHealthyVC.h"

#include "Common/json/Readers.h"
#include "api/HealthCentreCalls.h"
#include "models/Records.h"
#include "platform/controls/ImageView.h"
#include "platform/scroll/ListView.h"
#include "tools/eating/UQEatHealthyItemCell.h"
#include "ui/factory/Images.h"

namespace {

constexpr qreal Margin = 10;
constexpr qreal BannerWidth = 300;
constexpr qreal BannerHeight = 88;
constexpr QColor Ground{0xee, 0xee, 0xee};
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

ListView* addList(View* page)
{
    auto* list = page->add<ListView>(Screen::BelowNavBar);
    list->setBackgroundColor(Ground);
    list->showsSeparators = false;
    return list;
}

} // namespace

qreal UQEatHealthyVC::rowHeight()
{
    return bannerHeight() + Margin;
}

void UQEatHealthyVC::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    analyticsName = "吃出健康列表";
    setCurrentTitle("吃出健康");
    auto* list = addList(this);
    list->rowHeight = rowHeight();
    list->bind<UQEatHealthyCell>(
        columns.items(), &UQEatHealthyCell::updateBy,
        {this, [this](const UQEatHealthyModel& column) {
             routes::push(routes::HealthyEatingColumn{column.Id, column.name}, navigationController());
         }});
    // The server sends every column at once.
    columns.attach(list, {.paging = {.end = ListEnd::SinglePage}, .emptyText = EmptyText},
                   [this](const PageLoad<UQEatHealthyModel>& page) {
                       const auto answered = [page](const QJsonArray& list) {
                           page.success(recordsFrom<UQEatHealthyModel>(list));
                       };
                       UQHTTPRequest::health_centerList({this, answered}, page.failure);
                   });
    columns.reload();
}

void UQEatHealthyItemVC::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    analyticsName = "吃出健康二级列表";
    setCurrentTitle(firstTitle);
    auto* list = addList(this);
    list->rowHeight = UQEatHealthyItemCell::height();
    list->rowCount = [this](int) { return int((articles.items().size() + 1) / 2); };
    list->rowFor = [this, list](RowIndex index) {
        auto* cell = list->reuse<UQEatHealthyItemCell>();
        cell->reloadData(articles.items().mid(2 * index.row, 2));
        return cell;
    };
    articles.attach(list,
                    {.paging = {.pageSize = PageSize, .end = ListEnd::ShortPage}, .emptyText = EmptyText},
                    [this](const PageLoad<UQEatHealthyItemModel>& page) { request(page); });
    articles.reload();
}

void UQEatHealthyItemVC::request(const PageLoad<UQEatHealthyItemModel>& page)
{
    const auto answered = [this, page](const QJsonValue& result) {
        if (!hasSetTitle) {
            hasSetTitle = true;
            setCurrentTitle(UQstringForKey(result, "column_name"));
        }
        page.success(recordsFrom<UQEatHealthyItemModel>(result["eatlist"]));
    };
    UQHTTPRequest::gethealth_centerPagelist(Id, page.size, page.number, {this, answered}, page.failure);
}
