#include "home/plan/UQHomeSetTimeAlertView.h"

#include "platform/controls/Button.h"
#include "platform/controls/DatePicker.h"
#include "platform/controls/Label.h"
#include "platform/controls/Switch.h"
#include "platform/pages/Window.h"
#include "ui/Theme.h"
#include "ui/helpers/ViewTools.h"

#include <QPainter>

namespace {

constexpr QSizeF CardSize(260, 350);
constexpr qreal RestingTop = (Screen::Height - CardSize.height()) / 2;
constexpr qreal TitleInset = 20;
constexpr qreal PickerTop = 58;
constexpr qreal PickerHeight = 162;
constexpr qreal SwitchRowTop = 254;
constexpr QSizeF SaveSize{120, 30};
constexpr qreal SaveTop = 300;

/// Stands in for the card while it is tilted, which a view cannot be.
class SwingingPicture : public View {
public:
    SwingingPicture(const Frame& frame, QImage picture) : View(frame), picture(std::move(picture)) {}

    qreal cardTop = 0;
    qreal degrees = 0;

protected:
    void draw(QPainter& painter) override
    {
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.translate(Screen::Width / 2, cardTop + CardSize.height() / 2);
        painter.rotate(degrees);
        painter.drawImage(centered(CardSize, {}), picture);
    }

private:
    const QImage picture;
};

} // namespace

UQHomeSetTimeAlertView::UQHomeSetTimeAlertView(int hours, int minute, bool onReceiveMsg)
    : Popup(Entrance::Fade, 0.6)
{
    constexpr qreal width = CardSize.width();
    placeCard(CardSize, Qt::white, 4);
    setCancelsOnVeilTap(true);

    card()->add<Label>({TitleInset, 22, width - 2 * TitleInset, 20}, "设置提醒",
                       TextStyle{.size = Theme::BodySize, .align = Qt::AlignHCenter});
    card()
        ->add<Button>({221, 13, 30, 30}, Picture("XXclearbg.png"), "关闭")
        ->setOnTap({this, &UQHomeSetTimeAlertView::dismissAlert});

    pickView = card()->add<DatePicker>({0, PickerTop, width, PickerHeight}, DatePicker::Mode::Time);
    pickView->setDate(QDateTime(Clock::today(), QTime(hours, minute)));

    card()->add<Label>({46, SwitchRowTop + 6, 100, 18}, "接受消息提示", TextStyle{.size = Theme::BodySize});
    uiSwitch = card()->add<Switch>({172, SwitchRowTop, 0, 0}, "消息提示开关", onReceiveMsg);
    uiSwitch->setOnColor(Theme::Blue);

    card()
        ->add<Button>({{(width - SaveSize.width()) / 2, SaveTop}, SaveSize}, "保  存",
                      TextStyle{.size = Theme::BodySize, .color = Qt::white, .bold = true})
        ->filled(Theme::Blue, 4)
        ->setOnTap({this, &UQHomeSetTimeAlertView::saveBtnClick});
}

void UQHomeSetTimeAlertView::show()
{
    present();
    swing({-380, -9.1}, {RestingTop, 0}, QEasingCurve::InQuad, {this, [this] { card()->show(); }});
}

void UQHomeSetTimeAlertView::dismissAlert()
{
    if (isDismissed())
        return;
    swing({RestingTop, 0}, {Screen::Height, 12.2}, QEasingCurve::OutQuad, {});
    dismiss(false);
}

void UQHomeSetTimeAlertView::swing(Pose from, Pose to, QEasingCurve curve, Action done)
{
    auto* picture = Window::current().overlays()->add<SwingingPicture>(
        Screen::Bounds, snapshotOf(card(), devicePixelRatioF()));
    card()->hide();

    const auto move = [picture, from, to](qreal progress) {
        picture->cardTop = std::lerp(from.top, to.top, progress);
        picture->degrees = std::lerp(from.degrees, to.degrees, progress);
        picture->update();
    };
    const auto land = [picture, done] {
        picture->removeFromSuperview();
        done();
    };
    animate(picture, 350ms, move, {picture, land}, curve);
}

void UQHomeSetTimeAlertView::saveBtnClick()
{
    const QTime time = pickView->date().time();
    dismissAlert();
    complateBlock(time.hour(), time.minute(), uiSwitch->isOn());
}
