#include "home/cards/UQHomeHealthTipsCell.h"

#include "Common/shell/News.h"
#include "Common/shell/Tabs.h"
#include "ads/UQAdvModelTool.h"
#include "api/StatisticsCalls.h"
#include "platform/clients/Analytics.h"
#include "services/PageJumps.h"
#include "services/PublicStatistics.h"
#include "ui/Theme.h"
#include "ui/cards/CardLook.h"
#include "ui/cards/UQHomeHealTipView.h"

namespace {

constexpr qreal ArticleHeight = UQHomeHealTipView::Height;
constexpr qsizetype TagColumns = 4;
constexpr qreal TagInset = 10;
constexpr qreal TagGap = 5;
constexpr qreal TagHeight = 30;
constexpr qreal TagsBottom = 15;

struct InFeedAdvertisements {
    bool anyReceived = false;
};

void openNews()
{
    HTTPRequest::dataLog(DataLogCode::HomeNewsTapped, {}, {});
    Analytics::event("zxckqbdj", "资讯首页查看全部按钮点击量");
    PublicStatistics::clickEvent(StatisticsArea::News, "3");
    shell::tabs().select(Tab::News);
}

void openTag(const QString& tag)
{
    HTTPRequest::dataLog(DataLogCode::HomeNewsTapped, {}, {});
    Analytics::event("syjkzxbqdj", "首页健康资讯分类标签点击量");
    shell::news().setSelectedKeyword(tag);
    shell::tabs().select(Tab::News);
}

} // namespace

UQHomeHealthTipsCell::UQHomeHealthTipsCell(const Frame& frame)
    : View(frame), bgView(CardLook::addWhiteArea(this, {0, UQHomeCommonTopView::Height, Screen::Width, 0}))
{
    auto* topView = add<UQHomeCommonTopView>(UQHomeCommonTopView::Bounds);
    topView->setMoreTitle("更多 >", "健康资讯");
    topView->hideLine();
    topView->moreBtnClick = {this, openNews};
}

UQHomeHealthTipsCell::~UQHomeHealthTipsCell() = default;

void UQHomeHealthTipsCell::openArticle(const UQHealthHomeModel& article)
{
    Analytics::event("syzxbtdj", "首页资讯标题点击量");
    PublicStatistics::clickEvent(StatisticsArea::News, "1", {}, article.zxid);
    PublicConfig::jumpWebView(article.h5_url, article.title, false);
}

qreal UQHomeHealthTipsCell::getAdvHeigth()
{
    return shared<InFeedAdvertisements>().anyReceived ? ArticleHeight : 0;
}

qreal UQHomeHealthTipsCell::showAdvssHeightDatasource(const QList<UQHealthHomeModel>& articles) const
{
    return advView && articles.size() >= ShowLocation ? advView->frame().height() : 0;
}

void UQHomeHealthTipsCell::reloadData(const QList<UQHealthHomeModel>& articles, const QStringList& tags)
{
    if (articles.size() >= ShowLocation && !advModelTool)
        requestAdvertisement();
    if (advView)
        advView->hide();

    bgView->removeAllSubviews();
    bgView->setHeight(addArticles(articles, addTags(tags)));
    bgView->add<Hairline>({0, bgView->frame().height() - 0.5, Screen::Width, 0.5}, Theme::Placeholder);
    setSize({Screen::Width, bgView->bottom()});
}

void UQHomeHealthTipsCell::requestAdvertisement()
{
    advModelTool = std::make_unique<UQAdvModelTool>(AdKind::InFeed);
    advModelTool->onSuccess = {this, [this](View* view, const AdEntryPtr&) {
                                   shared<InFeedAdvertisements>().anyReceived = true;
                                   // It lies over the body, which is emptied at every fill.
                                   advView = addSubview(view);
                                   advView->hide();
                                   reFreshTableView();
                               }};
    advModelTool->requestByAdvId("info_banner_list", {300, 200}, {Screen::Width, ArticleHeight});
}

qreal UQHomeHealthTipsCell::addTags(const QStringList& tags)
{
    if (tags.isEmpty())
        return 0;

    constexpr qreal width = (Screen::Width - 2 * TagInset - (TagColumns - 1) * TagGap) / TagColumns;
    qreal bottom = 0;
    for (qsizetype index = 0; index < tags.size(); ++index) {
        const qsizetype row = index / TagColumns;
        auto* button =
            bgView->add<Button>({(width + TagGap) * (index % TagColumns) + TagInset,
                                 (TagHeight + TagGap) * row + TagGap, width, TagHeight},
                                tags[index], TextStyle{.size = Theme::LeadSize, .color = Theme::Blue});
        button->outlined(Theme::Blue, 4, 0.5);
        button->setOnTap({this, [tag = tags[index]] { openTag(tag); }});
        bottom = button->bottom() + TagsBottom;
    }
    bgView->add<Hairline>({0, bottom - 0.5, Screen::Width, 0.5}, Theme::Placeholder);
    return bottom;
}

qreal UQHomeHealthTipsCell::addArticles(const QList<UQHealthHomeModel>& articles, qreal top)
{
    qreal y = top;
    for (qsizetype index = 0; index < articles.size(); ++index) {
        if (index == ShowLocation - 1 && advView) {
            advView->setOrigin({0, bgView->top() + y});
            advView->show();
            y += showAdvssHeightDatasource(articles);
        }
        auto* card = bgView->add<UQHomeHealTipView>({0, y, Screen::Width, ArticleHeight});
        card->setData(articles[index]);
        card->setOnTap({this, [article = articles[index]] { openArticle(article); }});
        y += ArticleHeight;
    }
    return y;
}
