#include "mine/center/UQMyCenterHeaderView.h"

#include "Common/session/ZVUser_Info.h"
#include "mine/center/MyCenterFigures.h"
#include "platform/controls/Button.h"
#include "platform/controls/Hairline.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "ui/Theme.h"

#include <QPainter>

namespace {

constexpr qreal W = Screen::Width;
constexpr qreal FiguresHeight = 56;
constexpr qreal FiguresTop = UQMyCenterHeaderView::Height - FiguresHeight;
constexpr qreal ColumnWidth = W / 3;
constexpr Frame AvatarFrame{W / 2 - 30, 66, 60, 60};
constexpr auto UnknownFigure = "--";

TextStyle centredWhite(qreal size, bool bold = false)
{
    return {.size = size, .color = Qt::white, .bold = bold, .align = Qt::AlignHCenter};
}

} // namespace

UQMyCenterHeaderView::UQMyCenterHeaderView(const Frame& frame, const Actions& actions) : View(frame)
{
    layoutBar(actions);
    layoutUser(actions.showMyInfo);
    score = addFigure(0, "center_points", "积分", actions.showMyScore);
    cards = addFigure(1, "center_cards", "卡券", actions.showMyCards);
    health = addFigure(2, "center_health", "健康点", actions.showMyHealthPoint);
}

void UQMyCenterHeaderView::layoutBar(const Actions& actions)
{
    add<Button>({0, Screen::StatusBarHeight, 40, Screen::BarHeight}, Picture("back_white"), "返回")
        ->setOnTap(actions.backToPreViewController);
    add<Label>({76, Screen::StatusBarHeight, W - 152, Screen::BarHeight}, "我的",
               centredWhite(Theme::TitleSize, true));
    add<Button>({W - 50, Screen::StatusBarHeight, 50, Screen::BarHeight}, Picture("center_settings"), "设置")
        ->setOnTap(actions.setting);
}

void UQMyCenterHeaderView::layoutUser(const Action& tapped)
{
    avatarIv = add<ImageView>(AvatarFrame)->round();
    avatarIv->setAccessibleName("头像");
    avatarIv->setOnTap(tapped);
    nickLabel = add<Label>({80, AvatarFrame.bottom() + 4, W - 160, 28}, "", centredWhite(Theme::HeadingSize));
    nickLabel->setOnTap(tapped);
}

UQMyCenterHeaderView::Figure UQMyCenterHeaderView::addFigure(int column, const QString& icon,
                                                             const QString& caption, const Action& tapped)
{
    auto* cell = add<View>({column * ColumnWidth, FiguresTop, ColumnWidth, FiguresHeight});
    cell->setOnTap(tapped);
    if (column > 0)
        cell->add<Hairline>({0, 15, 0.5, 26}, QColor(255, 255, 255, 110));
    cell->add<Label>({0, 33, ColumnWidth, 17}, caption, centredWhite(Theme::CaptionSize));
    return {cell->add<ImageView>({ColumnWidth / 2 - 11, 8, 22, 22}, icon),
            cell->add<Label>({4, 6, ColumnWidth - 8, 26}, "", centredWhite(20))};
}

void UQMyCenterHeaderView::Figure::show(std::optional<int> value, const QString& unit) const
{
    icon->setHidden(ZVUser_Info::hasLogin());
    number->setHidden(!ZVUser_Info::hasLogin());
    // A figure that has not come is not a zero.
    if (value)
        number->setPieces({{QString::number(*value)}, {unit, {.size = Theme::CaptionSize}}});
    else
        number->setText(UnknownFigure);
}

void UQMyCenterHeaderView::reFresh(const MyCenterFigures& figures)
{
    const ZVUser_Info& user = ZVUser_Info::getUserInfo();
    nickLabel->setText(user.my_isLogin ? user.my_nickName : "登录/注册");
    avatarIv->setImageWithURL(user.my_img_url, "toux");
    score.show(figures.scoreNumber, "分");
    cards.show(figures.cardCount, "张");
    health.show(figures.healthPoint, "点");
}

void UQMyCenterHeaderView::draw(QPainter& painter)
{
    QLinearGradient sky(0, 0, 0, Height);
    sky.setColorAt(0, Theme::Blue);
    sky.setColorAt(1, 0x2b8ddb);
    painter.fillRect(bounds(), sky);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 16));
    painter.drawEllipse(QPointF(W - 20, 110), 84, 84);
    painter.drawEllipse(QPointF(24, 150), 58, 58);
    painter.setBrush(QColor(255, 255, 255, 110));
    painter.drawEllipse(AvatarFrame.adjusted(-2.5, -2.5, 2.5, 2.5));
    painter.fillRect(QRectF(0, FiguresTop, W, FiguresHeight), QColor(0, 50, 110, 30));
}
