#include "ui/alerts/UQSingleAlertView.h"

#include "platform/controls/Button.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "ui/Theme.h"
#include "ui/helpers/ViewTools.h"

UQSingleAlertView::UQSingleAlertView(const QString& title, const QString& content, const QString& btnTitle)
    : Popup(Entrance::Fade, 0.3)
{
    constexpr qreal Width = Screen::Width - 60;
    placeCard({Width, 166}, Qt::white, 5);
    card()->add<Label>({30, 30, Width - 60, 48}, title,
                       TextStyle{.size = Theme::FootnoteSize, .align = Qt::AlignCenter, .lines = 0});
    card()->add<Label>({30, 82, Width - 60, 30}, content,
                       TextStyle{.size = Theme::TinySize, .color = Theme::HintText, .lines = 0});
    card()
        ->add<Button>({(Width - 90) / 2, 126, 90, 30}, btnTitle,
                      TextStyle{.size = Theme::BodySize, .color = Qt::white})
        ->filled(Theme::Blue, 5)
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
