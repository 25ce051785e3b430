#include "ui/alerts/UQAlertController.h"

#include "platform/core/Runtime.h"

namespace UQAlertController {
namespace {

struct NumberedActions {
    OnTap onTap;
    QList<AlertAction> list;

    void add(const QString& title, AlertAction::Role role)
    {
        if (title.isEmpty() && role != AlertAction::Default)
            return;
        const auto report = [onTap = onTap, index = int(list.size()), title] { onTap(index, title); };
        list << AlertAction{title, {appLifetime(), report}, role};
    }

    void add(const QStringList& titles)
    {
        for (const QString& title : titles)
            add(title, AlertAction::Default);
    }
};

} // namespace

Alert* showAlert(const QString& title, const QString& message, const QString& cancelTitle,
                 const QStringList& otherTitles, OnTap onTap)
{
    NumberedActions actions{std::move(onTap)};
    actions.add(cancelTitle, AlertAction::Cancel);
    actions.add(otherTitles);
    return ::showAlert(title, message, actions.list);
}

Alert* showActionSheet(const QString& title, const QString& cancelTitle, const QString& destructiveTitle,
                       const QStringList& otherTitles, OnTap onTap)
{
    NumberedActions actions{std::move(onTap)};
    actions.add(destructiveTitle, AlertAction::Destructive);
    actions.add(otherTitles);
    actions.add(cancelTitle, AlertAction::Cancel);
    return ::showActionSheet(title, actions.list);
}

} // namespace UQAlertController
