#pragma once

#include "platform/controls/Alert.h"

/// System alerts and sheets with one callback for all their buttons. An empty cancel or destructive title
/// leaves that button out, and the buttons after it move up.
namespace UQAlertController {

using OnTap = Callback<int /*index*/, const QString& /*title*/>;

/// Counts cancel first, then the others.
Alert* showAlert(const QString& title, const QString& message, const QString& cancelTitle,
                 const QStringList& otherTitles = {}, OnTap onTap = {});
/// Counts the destructive button first, then the others, then cancel.
Alert* showActionSheet(const QString& title, const QString& cancelTitle, const QString& destructiveTitle,
                       const QStringList& otherTitles, OnTap onTap = {});

} // namespace UQAlertController
