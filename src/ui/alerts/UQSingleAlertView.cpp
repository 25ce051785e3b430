#include "ui/alerts/UQSingleAlertView.h"

#include "platform/controls/Button.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "ui/Theme.h"
#include "ui/helpers/ViewTools.h"

namespace {

constexpr qreal BoxWidth = Screen::Width - 60;
constexpr qreal BoxHeight = 166;
constexpr qreal BoxRadius = 5;
constexpr qreal TextInset = 30;
constexpr qreal TitleTop = 30;
constexpr qreal TitleHeight = 48;
constexpr qreal ContentTop = 82;
constexpr qreal ContentHeight = 30;
constexpr QSizeF ButtonSize{90, 30};
constexpr qreal ButtonTop = 126;
constexpr qreal ButtonRadius = 5;

} // namespace

UQSingleAlertView::UQSingleAlertView(const QString& title, const QString& content, const QString& btnTitle)
    : Popup(Entrance::Fade, 0.3)
{
    constexpr qreal Width = BoxWidth;
    placeCard({Width, BoxHeight}, Qt::white, BoxRadius);
    card()->add<Label>({TextInset, TitleTop, Width - 2 * TextInset, TitleHeight}, title,
                       TextStyle{.size = Theme::FootnoteSize, .align = Qt::AlignCenter, .lines = 0});
    card()->add<Label>({TextInset, ContentTop, Width - 2 * TextInset, ContentHeight}, content,
                       TextStyle{.size = Theme::TinySize, .color = Theme::HintText, .lines = 0});
    card()
        ->add<Button>({{(Width - ButtonSize.width()) / 2, ButtonTop}, ButtonSize}, btnTitle,
                      TextStyle{.size = Theme::BodySize, .color = Qt::white})
        ->filled(Theme::Blue, ButtonRadius)
        ->setOnTap({this, [this] { alertBtnClick(); }});
}

void UQSingleAlertView::shakeToShow(View* view)
{
    // Widgets cannot be scaled, so a picture of the view stands in for it meanwhile.
    auto* standIn =
        view->superview()->add<ImageView>(view->frame(), snapshotOf(view, view->devicePixelRatioF()));
    QObject::connect(view, &QObject::destroyed, standIn, &QObject::deleteLater);
    view->setAlpha(0);
    const auto step = [standIn, whole = view->frame()](qreal progress) {
        constexpr std::array Scales{0.1, 1.2, 0.9, 1.0};
        const qreal position = progress * (Scales.size() - 1);
        const auto leg = std::min(std::size_t(position), Scales.size() - 2);
        standIn->setFrame(
            centered(whole.size() * std::lerp(Scales[leg], Scales[leg + 1], position - leg), whole));
    };
    const auto finish = [view, standIn] {
        view->setAlpha(1);
        standIn->removeFromSuperview();
    };
    animate(standIn, 500ms, step, {view, finish}, QEasingCurve::Linear);
}
