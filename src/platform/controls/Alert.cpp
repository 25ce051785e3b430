#include "platform/controls/Alert.h"

#include "platform/controls/Button.h"
#include "platform/controls/Hairline.h"
#include "platform/controls/Label.h"
#include "platform/controls/Palette.h"
#include "platform/controls/TextField.h"
#include "platform/scroll/ScrollView.h"

namespace {

constexpr QColor Paper{0xfa, 0xfa, 0xfa};
constexpr QColor Ink{0x1c, 0x1c, 0x1e};
constexpr QColor FaintInk{0x8e, 0x8e, 0x93};
constexpr QColor ActionBlue{0x00, 0x7a, 0xff};
constexpr QColor DestructiveRed{0xff, 0x3b, 0x30};
constexpr qreal Radius = 13;
constexpr qreal TextMargin = 16;

constexpr qreal AlertWidth = 270;
constexpr qreal AlertRow = 44;
constexpr qreal AlertButtonSize = 17;
constexpr qreal AlertTitleSize = 17;
/// A title that overruns one line by a little is set smaller, down to this, rather than leave a word alone.
constexpr qreal SmallestOneLineTitle = 15;
constexpr qreal TallestAlertText = 380;

constexpr qreal SheetMargin = 10;
constexpr qreal SheetWidth = Screen::Width - 2 * SheetMargin;
constexpr qreal SheetRow = 56;
constexpr qreal SheetButtonSize = 19;
constexpr qreal TallestSheetList = 540;

/// Adds a centred paragraph unless it is empty, and answers where the next one starts. A style that may
/// shrink keeps to one line.
qreal addParagraph(View* parent, qreal top, const QString& text, TextStyle style)
{
    if (text.isEmpty())
        return top;
    style.align = Qt::AlignCenter;
    style.lines = style.minimumSize > 0 ? 1 : 0;
    style.lineSpacing = 3;
    auto* label =
        parent->add<Label>({TextMargin, top, parent->frame().width() - 2 * TextMargin, 0}, text, style);
    label->fitHeight();
    return label->bottom() + 6;
}

TextStyle alertTitleStyle(const QString& title)
{
    TextStyle style{.size = AlertTitleSize, .color = Ink, .bold = true};
    constexpr qreal Width = AlertWidth - 2 * TextMargin;
    if (textWidth(title, style.size, true) > Width && textWidth(title, SmallestOneLineTitle, true) <= Width)
        style.minimumSize = SmallestOneLineTitle;
    return style;
}

void fitToContent(ScrollView* view, qreal contentHeight, qreal tallest)
{
    view->setHeight(std::min(contentHeight, tallest));
    view->setContentHeight(contentHeight);
}

Alert* presented(Alert* alert)
{
    alert->present();
    return alert;
}

} // namespace

Alert::Alert(Style style, const QString& title, const QString& message, QList<AlertAction> actions)
    : Popup(style == Style::ActionSheet ? Entrance::FromBottom : Entrance::Fade),
      isSheet(style == Style::ActionSheet)
{
    for (AlertAction& action : actions) {
        if (action.role == AlertAction::Cancel && !cancelAction)
            cancelAction = std::move(action);
        else
            choices << std::move(action);
    }
    if (isSheet)
        layOutSheet(title, message);
    else
        layOutAlert(title, message, style == Style::TextInput);
}

void Alert::layOutAlert(const QString& title, const QString& message, bool withField)
{
    auto* words = card()->add<ScrollView>({0, 0, AlertWidth, 0});
    qreal y = addParagraph(words, 20, title, alertTitleStyle(title));
    y = addParagraph(words, y, message, {.size = title.isEmpty() ? 15.0 : 13.0, .color = Ink});
    if (withField) {
        field = words->add<TextField>({TextMargin, y + 8, AlertWidth - 2 * TextMargin, 30}, QString(),
                                      TextStyle{.size = 14});
        field->setAccessibleName("输入框");
        field->setBackgroundColor(Qt::white);
        field->setBorder(Palette::Border);
        field->setCornerRadius(5);
        field->setInsets({8, 0, 4, 0});
        y = field->bottom();
    }
    fitToContent(words, y + 14, TallestAlertText);
    placeCard({AlertWidth, addAlertButtons(words->bottom())}, Paper, Radius);
}

qreal Alert::addAlertButtons(qreal top)
{
    QList<AlertAction> row = choices;
    if (cancelAction)
        row.prepend(*cancelAction);
    constexpr qreal Half = AlertWidth / 2;
    const auto fitsHalf = [](const AlertAction& each) {
        return textWidth(each.title, AlertButtonSize) < Half - 12;
    };
    if (row.size() == 2 && std::ranges::all_of(row, fitsHalf)) {
        addButton(card(), {0, top, Half, AlertRow}, row[0], AlertButtonSize, false);
        addButton(card(), {Half, top, Half, AlertRow}, row[1], AlertButtonSize, true);
        card()->add<Hairline>({0, top, AlertWidth, Hairline::Thickness});
        card()->add<Hairline>({Half, top, Hairline::Thickness, AlertRow});
        return top + AlertRow;
    }

    if (cancelAction)
        row.move(0, row.size() - 1);
    for (const AlertAction& action : row) {
        const bool bold = row.size() == 1 || action.role == AlertAction::Cancel;
        addButton(card(), {0, top, AlertWidth, AlertRow}, action, AlertButtonSize, bold);
        card()->add<Hairline>({0, top, AlertWidth, Hairline::Thickness});
        top += AlertRow;
    }
    return top;
}

void Alert::layOutSheet(const QString& title, const QString& message)
{
    auto* list = card()->add<ScrollView>({SheetMargin, 0, SheetWidth, 0});
    list->setBackgroundColor(Paper);
    list->setCornerRadius(Radius);
    qreal y = 0;
    if (!title.isEmpty() || !message.isEmpty()) {
        y = addParagraph(list, 15, title, {.size = 13, .color = FaintInk, .bold = !message.isEmpty()});
        y = addParagraph(list, y, message, {.size = 13, .color = FaintInk}) + 9;
    }
    for (const AlertAction& action : choices) {
        addButton(list, {0, y, SheetWidth, SheetRow}, action, SheetButtonSize, false);
        if (y > 0)
            list->add<Hairline>({0, y, SheetWidth, Hairline::Thickness});
        y += SheetRow;
    }
    fitToContent(list, y, TallestSheetList);

    y = list->bottom();
    if (cancelAction) {
        const Frame place(SheetMargin, y + 8, SheetWidth, SheetRow);
        addButton(card(), place, *cancelAction, SheetButtonSize, true)->filled(Qt::white, Radius);
        y = place.bottom();
    }
    placeCard({Screen::Width, y + SheetMargin}, Qt::transparent);
}

Button* Alert::addButton(View* parent, const Frame& frame, const AlertAction& action, qreal size, bool bold)
{
    const QColor color = action.role == AlertAction::Destructive ? DestructiveRed : ActionBlue;
    auto* button = parent->add<Button>(
        frame, action.title, TextStyle{.size = size, .color = color, .bold = bold, .minimumSize = 12});
    button->setOnTap({this, [this, action] { choose(action); }});
    return button;
}

void Alert::choose(const AlertAction& action)
{
    if (isDismissed())
        return;
    if (field)
        field->endEditing();
    dismiss();
    action.action();
}

void Alert::cancel()
{
    if (cancelAction)
        choose(*cancelAction);
    else if (isSheet)
        Popup::cancel();
    else if (choices.size() == 1)
        choose(choices.first());
}

Alert* showAlert(const QString& title, const QString& message, QList<AlertAction> actions)
{
    return presented(new Alert(Alert::Style::Alert, title, message, std::move(actions)));
}

Alert* showActionSheet(const QString& title, QList<AlertAction> actions)
{
    return presented(new Alert(Alert::Style::ActionSheet, title, {}, std::move(actions)));
}

Alert* showInputAlert(const QString& title, const QString& message, const QString& cancelTitle,
                      const QString& confirmTitle, Callback<const QString&> confirmed)
{
    // The button's action needs an owner before there is an alert.
    auto* link = new QObject;
    const auto confirm = [link, confirmed] {
        confirmed(static_cast<Alert*>(link->parent())->textField()->text());
    };
    auto* alert = presented(new Alert(Alert::Style::TextInput, title, message,
                                      {AlertAction::cancel(cancelTitle), {confirmTitle, {link, confirm}}}));
    link->setParent(alert);
    alert->textField()->beginEditing();
    return alert;
}
