#include "community/people/experts/UQTopManGroupVC.h"

#include "api/CirclePeopleCalls.h"
#include "community/people/experts/UQMoreTopManController.h"
#include "platform/controls/Hairline.h"
#include "routes/PeopleRoutes.h"
#include "ui/bars/FqaTopView.h"

namespace {

constexpr qreal W = Screen::Width;
constexpr qreal TabsHeight = 44;
constexpr qreal BeansHeight = 40;
constexpr qreal RuleTextWidth = W - 41;
constexpr qreal RuleTop = Screen::NavBarHeight + 15;
constexpr qreal RuleGap = 12;
constexpr TextStyle RuleText{.size = Theme::CaptionSize, .color = Theme::SecondaryText, .lines = 0};

const QStringList Rules{
    "1. 达人排行榜按健康豆排名，每周一零点和每月一日零点重新统计。",
    "2. 发帖、回复、获得点赞和被收藏都能获得健康豆；帖子被设为精华可额外获得健康豆。",
    "3. 同一内容重复发布、刷赞或发布广告，所得健康豆将被扣除，情节严重的取消上榜资格。",
    "4. 本周和本月排名前三的达人，将获得健康圈专属达人标识。",
};

} // namespace

QList<Label::Piece> UQTopManGroupVC::beansLine(const QString& week, const QString& month)
{
    const Emphasis number{.size = Theme::DisplaySize, .color = Theme::Blue};
    return {{"本周共获得"}, {week, number}, {"豆，本月共获得"}, {month, number}, {"豆"}};
}

void UQTopManGroupVC::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    setCurrentTitle("达人排行榜");
    setRightBy("规则", {this, [] { routes::push(routes::ExpertRankingRules{}); }});

    const Frame below = Screen::BelowNavBar;
    otherDouDouLabel = add<Label>({Screen::SideMargin, below.top(), W - 2 * Screen::SideMargin, BeansHeight},
                                  QString(), TextStyle{.size = Theme::BodySize, .color = Theme::Text});
    tabs =
        add<FqaTopView>(Frame{0, otherDouDouLabel->bottom(), W, TabsHeight}, QStringList{"周排行", "月排行"});
    tabs->onSelect = {this, &UQTopManGroupVC::switchRange};
    add<Hairline>({0, tabs->bottom() - Hairline::Thickness, W, Hairline::Thickness});
    containerView = add<View>({0, tabs->bottom(), W, bounds().height() - tabs->bottom()});

    // Both lists load at once; a tab only shows one and hides the other.
    weekRange = displayContentController(new UQMoreTopManController({.rangeType = 1}));
    monthRange = displayContentController(new UQMoreTopManController({.rangeType = 2}));
    monthRange->setHidden(true);
    loadDouDouInfo();
}

UQMoreTopManController* UQTopManGroupVC::displayContentController(UQMoreTopManController* list)
{
    list->setEmbedded();
    return embed(list, containerView->bounds(), containerView);
}

void UQTopManGroupVC::switchRange(int index)
{
    weekRange->setHidden(index != 0);
    monthRange->setHidden(index == 0);
}

void UQTopManGroupVC::loadDouDouInfo()
{
    UQHealthVCRequest::getTopManDouDouInfo({this,
                                            [this](const UQBeansInfo& beans) {
                                                otherDouDouLabel->setPieces(
                                                    beansLine(beans.week_score, beans.month_score));
                                            }},
                                           {this, [](const RequestError&) {}});
}

void UQTopManRuleVC::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    setCurrentTitle("排行榜规则");
    setBackgroundColor(Qt::white);
    qreal top = RuleTop;
    for (const QString& rule : Rules) {
        auto* line = add<Label>({20, top, RuleTextWidth, 0}, rule, RuleText);
        line->setHeight(textSize(rule, RuleText, RuleTextWidth).height() + 1);
        top = line->bottom() + RuleGap;
    }
}
