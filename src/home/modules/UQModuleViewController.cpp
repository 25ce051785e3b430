#include "home/modules/UQModuleViewController.h"

#include "api/ModuleCalls.h"
#include "home/modules/HomeModules.h"
#include "home/modules/UQFunctionCollectionViewCell.h"
#include "platform/clients/Analytics.h"
#include "platform/controls/Button.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "platform/scroll/GridView.h"
#include "routes/InfoRoutes.h"
#include "ui/Theme.h"
#include "ui/overlays/Messages.h"

namespace {

constexpr qreal GroupHeaderHeight = 23;
constexpr qreal GroupTitleInset = 10;
constexpr qreal GroupTitleTop = 5;
constexpr qreal GroupTitleHeight = GroupHeaderHeight - GroupTitleTop;
/// The band between two groups.
constexpr qreal GroupGap = 8;

constexpr qreal SearchLeft = 54;
constexpr qreal SearchRight = 20;
constexpr qreal SearchHeight = 25;
constexpr qreal SearchTextInset = 15;
/// Room on the right of the words for the magnifier.
constexpr qreal SearchGlyphRoom = 42;
constexpr qreal SearchGlyphRight = 15;
constexpr qreal SearchGlyphSize = 17;

class ModuleGroupHeader : public View {
public:
    using View::View;

    Label* const title =
        add<Label>({GroupTitleInset, GroupTitleTop, Screen::Width - 2 * GroupTitleInset, GroupTitleHeight},
                   "", TextStyle{.size = Theme::FootnoteSize, .color = Theme::SecondaryText});
};

} // namespace

void UQModuleViewController::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    addGrid();
    addSearchBox();
    requestData();
}

void UQModuleViewController::addGrid()
{
    collectionView = add<GridView>(Screen::BelowNavBar);
    collectionView->setBackgroundColor(Qt::white);
    collectionView->itemSize = UQFunctionCollectionViewCell::Size;
    collectionView->sectionCount = [this] { return int(datas.size()); };
    collectionView->rowCount = [this](int section) { return int(datas[section].data.size()); };
    collectionView->rowFor = [this](RowIndex index) {
        UQHomeModuleModel module = datas[index.section].data[index.row];
        module.hasRedPoint = false;
        auto* cell = collectionView->reuse<UQFunctionCollectionViewCell>();
        cell->showModule(module);
        return cell;
    };
    collectionView->headerHeightFor = [](int) { return GroupHeaderHeight; };
    collectionView->headerFor = [this](int section) {
        auto* header = collectionView->reuse<ModuleGroupHeader>();
        header->title->setText(datas[section].title);
        return header;
    };
    collectionView->footerHeightFor = [](int) { return GroupGap; };
    collectionView->footerFor = [this](int section) {
        auto* band = collectionView->reuse<View>();
        band->setBackgroundColor(section == datas.size() - 1 ? Qt::white : Theme::GroupedBackground);
        return band;
    };
    collectionView->onSelect = {this, [this](RowIndex index) {
                                    const UQAllModuleModel& group = datas[index.section];
                                    HomeModules::open(group.data[index.row], HomeModules::Place::AllModules,
                                                      &group);
                                }};
}

void UQModuleViewController::addSearchBox()
{
    auto* box = navgationView->add<Button>(
        {SearchLeft, Screen::StatusBarHeight + (Screen::BarHeight - SearchHeight) / 2,
         Screen::Width - SearchLeft - SearchRight, SearchHeight},
        "输入要搜索的功能名称",
        TextStyle{.size = Theme::FootnoteSize, .color = Theme::HintText, .align = Qt::AlignLeft});
    box->filled(Qt::white)->outlined(Theme::Placeholder, SearchHeight / 2);
    box->setInsets({SearchTextInset, 0, SearchGlyphRoom, 0});
    box->add<ImageView>({box->frame().width() - SearchGlyphRight - SearchGlyphSize,
                         (SearchHeight - SearchGlyphSize) / 2, SearchGlyphSize, SearchGlyphSize},
                        Picture::glyph(0xE606, SearchGlyphSize, Theme::HintText));
    box->setOnTap({this, &UQModuleViewController::onSearch});
}

void UQModuleViewController::requestData()
{
    showLoadingGif(this);
    const auto arrived = [this](const QList<UQAllModuleModel>& groups) {
        hideAllHuds(this);
        datas = groups;
        collectionView->reloadData();
    };
    const auto failed = [this](const RequestError& error) {
        hideAllHuds(this);
        showError(error.message(), this);
    };
    UQHomeRequest::getAllModuleWithCompletion({this, arrived}, {this, failed});
}

void UQModuleViewController::onSearch()
{
    Analytics::event("More_Search_click", "更多功能_搜索");
    const routes::HealthSearch search{.healthSearchType = routes::HealthSearch::Kind::Modules,
                                      .cancelBtnClick = {this, &UQModuleViewController::cancelBtnClick}};
    searchVC = layOver(routes::make(search));
}

void UQModuleViewController::cancelBtnClick()
{
    if (Page* search = std::exchange(searchVC, nullptr))
        search->close();
}
