#pragma once

#include "platform/controls/Popup.h"

class Button;
class TextField;

/// A button of an alert or an action sheet. Its action runs once the alert is on its way out.
struct AlertAction {
    enum Role { Default, Cancel, Destructive };

    QString title;
    Action action;
    Role role = Default;

    static AlertAction cancel(const QString& title = "取消", Action action = {})
    {
        return {title, std::move(action), Cancel};
    }
    static AlertAction destructive(const QString& title, Action action)
    {
        return {title, std::move(action), Destructive};
    }
};

/// The system's alert and action sheet. Neither blocks; keep one in a QPointer to dismiss() it.
/// Escape chooses the cancel button, or an alert's only button.
///
///     showAlert("提示", "是否确认删除该条用药提醒?",
///               {{"确认", {this, [this, planId] { remove(planId); }}}, AlertAction::cancel()});
class Alert : public Popup {
public:
    enum class Style { Alert, ActionSheet, TextInput };

    Alert(Style style, const QString& title, const QString& message, QList<AlertAction> actions);

    /// The field of the TextInput style.
    TextField* textField() const { return field; }

protected:
    void cancel() override;

private:
    void layOutAlert(const QString& title, const QString& message, bool withField);
    qreal addAlertButtons(qreal top);
    void layOutSheet(const QString& title, const QString& message);
    Button* addButton(View* parent, const Frame& frame, const AlertAction& action, qreal size, bool bold);
    void choose(const AlertAction& action);

    const bool isSheet;
    QList<AlertAction> choices;
    std::optional<AlertAction> cancelAction;
    TextField* field = nullptr;
};

Alert* showAlert(const QString& title, const QString& message, QList<AlertAction> actions = {{"确定"}});
Alert* showActionSheet(const QString& title, QList<AlertAction> actions);
/// An alert with one text field; `confirmed` gets what was entered.
Alert* showInputAlert(const QString& title, const QString& message, const QString& cancelTitle,
                      const QString& confirmTitle, Callback<const QString&> confirmed);
