#include "points/welfare/AwardScoreAndWalletView.h"

#include "platform/controls/Hairline.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "ui/Theme.h"

namespace {
constexpr qreal HalfWidth = Screen::Width / 2;
}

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
    half->add<ImageView>({middle.x() - 44, middle.y() - 20, 40, 40}, icon);
    half->add<Label>({middle.x(), middle.y() + 1, middle.x(), 18}, caption,
                     TextStyle{.size = Theme::FootnoteSize});
    return half->add<Label>({middle.x(), middle.y() - 25, middle.x() - 4, 28}, "",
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
