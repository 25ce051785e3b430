#include "points/welfare/AwardScoreAndWalletView.h"

#include "platform/controls/Hairline.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "ui/Theme.h"

namespace {

constexpr qreal HalfWidth = Screen::Width / 2;
/// Each half centres an icon at its left and the figure over its caption at its right.
constexpr qreal IconSize = 40;
constexpr qreal IconGap = 4;
constexpr qreal CaptionGap = 1;
constexpr qreal CaptionHeight = 18;
constexpr qreal FigureRise = 25;
constexpr qreal FigureHeight = 28;
constexpr qreal FigureRight = 4;

} // namespace

AwardScoreAndWalletView::AwardScoreAndWalletView(const Frame& frame) : View(frame)
{
    setBackgroundColor(Qt::white);
    lbLeftfeContent = addHalf(0, "iconJifen", "我的积分", {this, [this] { onPoints(); }});
    lblRightContent = addHalf(HalfWidth, "iconQianbao", "我的钱包", {this, [this] { onWallet(); }});
    add<Hairline>({HalfWidth, 0, Hairline::Thickness, Height}, QColor(0xe1e1e1));
    add<Hairline>({0, Height - Hairline::Thickness, Screen::Width, Hairline::Thickness}, Theme::LightLine);
    clearFigures();
}

Label* AwardScoreAndWalletView::addHalf(qreal x, const Picture& icon, const QString& caption, Action action)
{
    constexpr QPointF middle{HalfWidth / 2, Height / 2};
    auto* half = add<View>({x, 0, HalfWidth, Height});
    half->setOnTap(std::move(action));
    half->add<ImageView>({middle.x() - IconSize - IconGap, middle.y() - IconSize / 2, IconSize, IconSize},
                         icon);
    half->add<Label>({middle.x(), middle.y() + CaptionGap, middle.x(), CaptionHeight}, caption,
                     TextStyle{.size = Theme::FootnoteSize});
    return half->add<Label>({middle.x(), middle.y() - FigureRise, middle.x() - FigureRight, FigureHeight}, "",
                            TextStyle{.size = 22, .color = Theme::Blue, .minimumSize = 10});
}

void AwardScoreAndWalletView::setFigures(const QString& points, qint64 balanceCents)
{
    lbLeftfeContent->setText(points);
    lblRightContent->setText(QString::number(double(balanceCents) / 100, 'f', 2));
}

void AwardScoreAndWalletView::clearFigures()
{
    lbLeftfeContent->setText("--");
    lblRightContent->setText("--");
}
