#include "tools/bmi/UQToolBMIViewController.h"

#include "platform/clients/Analytics.h"
#include "platform/controls/ImageView.h"
#include "platform/scroll/ScrollView.h"
#include "services/PageJumps.h"
#include "tools/ToolShare.h"

namespace {

constexpr qreal W = Screen::Width;
constexpr qreal BodyTop = 40;
constexpr QSizeF BodySize{120, 291};
constexpr QSizeF HeightWheel{74, 245};
constexpr QSizeF HeightItem{74, 35};
constexpr QSizeF WeightWheel{315, 88};
constexpr QSizeF WeightItem{45, 88};
constexpr int HeightStart = 53; ///< 170 cm
constexpr int WeightStart = 28; ///< 60 kg
constexpr int TallestCm = 223;
constexpr int LightestKg = 35;
constexpr QColor CaptionColor{0x92, 0x92, 0x92};
constexpr QColor LineColor = Theme::Placeholder;
constexpr qreal BottomHeight = 74;
constexpr QSizeF WikiSize{80, 24};
/// The short blue ticks that point at the wheels' chosen values.
constexpr qreal MarkerLength = 10;
constexpr qreal MarkerThickness = 2;
constexpr qreal HeightMarkerInset = 24; ///< from the height wheel's centre
constexpr qreal WeightMarkerInset = 13; ///< from the weight wheel's centre
constexpr QSizeF HeightCaption{20, 60};
constexpr qreal CaptionGap = 3;
constexpr qreal WeightCaptionHeight = 18;
constexpr qreal BmiNumberHeight = 58;
constexpr qreal BmiNumberSize = 55;
constexpr qreal TipsHeight = 17;
constexpr qreal PromptTop = 13;
constexpr qreal PromptHeight = 15;
constexpr qreal PromptGap = 8;

const QList<UQToolBMIViewController::Level>& levels()
{
    static const QList<UQToolBMIViewController::Level> all{
        {"体重偏轻", QColor(0xf8, 0xe7, 0x1c), "icon_bmi_level_0", "45", "营养缺乏"},
        {"体重正常", QColor(0x71, 0xbf, 0x47), "icon_bmi_level_1", {}, {}},
        {"体重偏重", QColor(0xf8, 0xe7, 0x1c), "icon_bmi_level_2", "46", "成人肥胖"},
        {"肥胖体质", QColor(0xfc, 0x85, 0x05), "icon_bmi_level_3", "46", "成人肥胖"},
        {"非常肥胖", QColor(0xff, 0x01, 0x01), "icon_bmi_level_4", "46", "成人肥胖"},
    };
    return all;
}

} // namespace

const UQToolBMIViewController::Level& UQToolBMIViewController::levelOf(double bmi)
{
    // Each bound belongs to the level above it; the value is compared unrounded.
    const double bounds[] = {18.5, 25, 28, 32};
    int level = 0;
    while (level < 4 && bmi >= bounds[level])
        ++level;
    return levels()[level];
}

double UQToolBMIViewController::bmiOf(int heightRow, int weightRow)
{
    const double metres = (TallestCm - heightRow) / 100.0;
    const double kilograms = (weightRow - Fillers) + LightestKg;
    return kilograms / (metres * metres);
}

void UQToolBMIViewController::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    analyticsName = "体重BMI测试";
    setCurrentTitle("体重指数BMI");
    setRightBy(ToolShare::glyph(), "分享", {this, [] { ToolShare::share(); }});
    setupUI();
    heightCollectionView->indexPathAtCenter = HeightStart;
    weightCollectionView->indexPathAtCenter = WeightStart;
    heightCollectionView->reloadData();
    weightCollectionView->reloadData();
}

void UQToolBMIViewController::setupUI()
{
    auto* scrollView = add<ScrollView>(Screen::BelowNavBar);
    scrollView->bounces = false;
    scrollView->showsScrollIndicator = false;
    const qreal height = Screen::Height - Screen::NavBarHeight;
    scrollView->setContentHeight(height);
    auto* contentView = scrollView->add<View>({0, 0, W, height});
    contentView->setBackgroundColor(Qt::white);

    bodyImageView = contentView->add<ImageView>(
        {(W - BodySize.width()) / 2, BodyTop, BodySize.width(), BodySize.height()}, "icon_bmi_level_1");
    const Frame body = bodyImageView->frame();

    heightCollectionView = contentView->add<UQToolBMICollectionView>(
        Frame{W - HeightWheel.width(), body.center().y() - HeightWheel.height() / 2, HeightWheel.width(),
              HeightWheel.height()},
        UQToolBMICollectionView::Direction::Vertical, HeightItem);
    heightCollectionView->bmiDelegate = this;
    heightCollectionView->setAccessibleName("身高");
    const Frame heightWheel = heightCollectionView->frame();
    auto* heightMarker = contentView->add<View>({heightWheel.center().x() - HeightMarkerInset - MarkerLength,
                                                 heightWheel.center().y() - MarkerThickness / 2, MarkerLength,
                                                 MarkerThickness});
    heightMarker->setBackgroundColor(Theme::Blue);
    heightMarker->setInteractive(false);
    contentView->add<Label>(
        {heightMarker->left() - CaptionGap - HeightCaption.width(),
         heightWheel.center().y() - HeightCaption.height() / 2, HeightCaption.width(),
         HeightCaption.height()},
        "身\n高\ncm",
        TextStyle{.size = Theme::FootnoteSize, .color = CaptionColor, .align = Qt::AlignCenter, .lines = 3});

    weightCollectionView = contentView->add<UQToolBMICollectionView>(
        Frame{body.center().x() - WeightWheel.width() / 2, body.bottom(), WeightWheel.width(),
              WeightWheel.height()},
        UQToolBMICollectionView::Direction::Horizontal, WeightItem);
    weightCollectionView->bmiDelegate = this;
    weightCollectionView->setAccessibleName("体重");
    const Frame weightWheel = weightCollectionView->frame();
    auto* weightMarker = contentView->add<View>({body.center().x() - MarkerThickness / 2,
                                                 weightWheel.center().y() - WeightMarkerInset - MarkerLength,
                                                 MarkerThickness, MarkerLength});
    weightMarker->setBackgroundColor(Theme::Blue);
    weightMarker->setInteractive(false);
    contentView
        ->add<Label>({0, weightMarker->top() - WeightCaptionHeight, W, WeightCaptionHeight}, "体重kg",
                     TextStyle{.size = Theme::FootnoteSize, .color = CaptionColor, .align = Qt::AlignCenter})
        ->setInteractive(false);

    bmiNumberLabel = contentView->add<Label>(
        {0, weightWheel.bottom(), W, BmiNumberHeight}, QString(),
        TextStyle{.size = BmiNumberSize, .color = levels()[1].color, .align = Qt::AlignCenter});
    tipsLabel = contentView->add<Label>(
        {0, bmiNumberLabel->bottom(), W, TipsHeight}, QString(),
        TextStyle{.size = Theme::HeadingSize, .color = levels()[1].color, .align = Qt::AlignCenter});

    bottomView = contentView->add<View>({0, height - BottomHeight, W, BottomHeight});
    bottomView->add<Hairline>({0, 0, W, 0.5}, LineColor);
    bottomView->add<Label>(
        {0, PromptTop, W, PromptHeight}, "猜你想了解",
        TextStyle{.size = Theme::FootnoteSize, .color = CaptionColor, .align = Qt::AlignCenter});
    wikiButton = bottomView
                     ->add<Button>({(W - WikiSize.width()) / 2, PromptTop + PromptHeight + PromptGap,
                                    WikiSize.width(), WikiSize.height()},
                                   QString(), TextStyle{.size = Theme::LeadSize, .color = Theme::Blue})
                     ->outlined(Theme::Blue, WikiSize.height() / 2, 0.5);
    wikiButton->setOnTap({this, &UQToolBMIViewController::onTouch});
    bottomView->hide();
}

int UQToolBMIViewController::numberOfItemsInBMICollectionView(const UQToolBMICollectionView& view)
{
    return &view == heightCollectionView ? HeightItems : &view == weightCollectionView ? WeightItems : 0;
}

QString UQToolBMIViewController::bmiCollectionView(const UQToolBMICollectionView& view, int row)
{
    const int count = numberOfItemsInBMICollectionView(view);
    if (row < Fillers || row >= count - Fillers)
        return {};
    return QString::number(&view == heightCollectionView ? TallestCm - row : row + LightestKg - Fillers);
}

void UQToolBMIViewController::bmiCollectionViewDidChangedCenter(const UQToolBMICollectionView&, int)
{
    reloadData();
}

void UQToolBMIViewController::reloadData()
{
    if (!heightCollectionView->indexPathAtCenter || !weightCollectionView->indexPathAtCenter)
        return;
    const double bmi =
        bmiOf(*heightCollectionView->indexPathAtCenter, *weightCollectionView->indexPathAtCenter);
    const Level& level = levelOf(bmi);
    bottomView->setVisible(!level.article.isEmpty());
    if (!level.article.isEmpty())
        wikiButton->setTitle(level.articleTitle);
    bodyImageView->setPicture(level.picture);
    bmiNumberLabel->setText(QString::number(bmi, 'f', 2));
    tipsLabel->setText(level.tips);
    bmiNumberLabel->setTextColor(level.color);
    tipsLabel->setTextColor(level.color);
}

void UQToolBMIViewController::onTouch()
{
    for (const Level& level : levels())
        if (!level.article.isEmpty() && level.articleTitle == wikiButton->title()) {
            PublicConfig::jumphealInfoFor(level.article, level.articleTitle);
            break;
        }
    Analytics::event("bmitojbbk", "BMI关联疾病百科的埋点");
}
