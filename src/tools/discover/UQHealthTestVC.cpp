#include "tools/discover/UQHealthTestVC.h"

#include "api/HomeCalls.h"
#include "platform/controls/ImageView.h"
#include "platform/scroll/ListView.h"
#include "routes/WebRoutes.h"
#include "ui/factory/Images.h"

namespace {

constexpr qreal Margin = 10;
constexpr qreal PictureWidth = 710;
constexpr qreal PictureHeight = 272;

class UQHealthTestCell : public View {
public:
    explicit UQHealthTestCell(const Frame& frame)
        : View(frame),
          icon(add<ImageView>(
              {Margin, Margin, frame.width() - 2 * Margin, UQHealthTestVC::rowHeight() - Margin}))
    {
        icon->setCornerRadius(10);
    }

    void fill(const HomePageBannerItem& test)
    {
        icon->setImageWithURL(test.img_url, ComponentsFactory::drawOriginalImage(icon->frame().size()));
        icon->setAccessibleName(test.cat_title);
    }

private:
    ImageView* icon;
};

} // namespace

qreal UQHealthTestVC::rowHeight()
{
    return (Screen::Width - 2 * Margin) * PictureHeight / PictureWidth + Margin;
}

void UQHealthTestVC::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    setCurrentTitle("健康测评");
    tableView = add<ListView>(Screen::BelowNavBar);
    tableView->setBackgroundColor(Theme::Background);
    tableView->showsSeparators = false;
    tableView->rowHeight = rowHeight();
    tableView->bind<UQHealthTestCell>(datas, &UQHealthTestCell::fill, {this, &UQHealthTestVC::open});
    getTestInfo();
}

void UQHealthTestVC::getTestInfo()
{
    showLoadingView();
    const auto answered = [this](const QList<HomePageBannerItem>& tests) {
        removeLoadingView();
        datas = tests;
        tableView->reloadData();
    };
    // A list that cannot be had leaves the page as it is, without a word.
    UQHomeRequest::getHealthTestInfo({this, answered},
                                     {this, [this](const RequestError&) { removeLoadingView(); }});
}

void UQHealthTestVC::open(const HomePageBannerItem& test)
{
    routes::push(routes::Web{.url = test.wap_url, .title = test.cat_title, .needHideShare = true},
                 navigationController());
}
