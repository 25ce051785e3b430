#include "records/detail/UQMLRemindTimeView.h"

#include "platform/controls/Button.h"
#include "platform/controls/ImageView.h"
#include "ui/Theme.h"
#include "ui/helpers/ViewTools.h"

namespace {
constexpr Duration FadeDuration = 500ms;
constexpr qreal CardHeight = 280;
constexpr qreal CardInset = 19;
constexpr qreal CardBarHeight = 38;
constexpr qreal CardButtonWidth = 68;
constexpr qreal PickerInset = 5;
constexpr qreal PickerTop = 46;
/// Where the page has its button for the user's reminders.
constexpr Frame RemindersButton{Screen::Width - 50, 42, 25, 25};
} // namespace

UQMLRemindTimeView::UQMLRemindTimeView(const Frame& frame, OnTime completion)
    : View(frame), comletion(std::move(completion)), hiddenButton(add<View>(bounds()))
{
    hiddenButton->setBackgroundColor(QColor(0, 0, 0, 128));
    hiddenButton->setOnTap({this, &UQMLRemindTimeView::onHidden});
    layoutCard();
}

UQMLRemindTimeView* UQMLRemindTimeView::showInView(View* view, OnTime completion)
{
    auto* picker = view->add<UQMLRemindTimeView>(view->bounds(), std::move(completion));
    picker->setAlpha(0);
    picker->animateAlpha(1, FadeDuration);
    return picker;
}

void UQMLRemindTimeView::layoutCard()
{
    const qreal width = frame().width() - 2 * CardInset;
    contentView = add<View>({CardInset, (frame().height() - CardHeight) / 2, width, CardHeight});
    contentView->setBackgroundColor(Qt::white);
    contentView->setCornerRadius(10);

    const TextStyle style{.size = Theme::BodySize, .color = Theme::Blue};
    contentView->add<Button>({0, 0, CardButtonWidth, CardBarHeight}, "取消", style)
        ->setOnTap({this, &UQMLRemindTimeView::onHidden});
    contentView->add<Button>({width - CardButtonWidth, 0, CardButtonWidth, CardBarHeight}, "完成", style)
        ->setOnTap({this, &UQMLRemindTimeView::onDone});
    datePicker = contentView->add<RemindTimePicker>(
        {PickerInset, PickerTop, width - 2 * PickerInset, CardHeight - PickerTop - 2 * PickerInset});
    datePicker->showTime(Clock::now().addSecs(3600));
}

void UQMLRemindTimeView::onHidden()
{
    setInteractive(false);
    animateAlpha(0, FadeDuration, {this, &View::removeFromSuperview});
}

void UQMLRemindTimeView::onDone()
{
    setInteractive(false);
    const QImage snapshot = snapshotOf(contentView, devicePixelRatioF());
    contentView->hide();

    auto* card = add<ImageView>(contentView->frame(), snapshot, ContentMode::Stretch);
    card->animateAlpha(0.6, FadeDuration);
    card->animateFrame(RemindersButton, FadeDuration, {this, &View::removeFromSuperview});
    hiddenButton->animateAlpha(0, FadeDuration);
    comletion(datePicker->pickedTime());
}
