#pragma once

#include "platform/controls/Hud.h"

#include <QStringList>

// How the user is told that something is loading, has failed or has succeeded. `view` is what the
// overlay covers; none means the whole window. A toast or a picture over the whole window goes with the
// page in front once the turn that showed it is over.

/// How long a toast, an error or a success stays.
inline constexpr Duration MessageLifetime = 2s;

/// Words just above the tab bar, for two seconds.
void toast(const QString& message, const QString& detail = {});
void toastInCenter(const QString& message, View* view = nullptr);
void toastInCenter(const QString& message, const QString& detail, View* view = nullptr);
/// Names the chosen files that could not be read as pictures.
void toastUnreadablePictures(const QStringList& names);
void toastInTop(const QString& message);

/// A picture over words, for two seconds.
void showIcon(const QString& message, const Picture& icon, View* view = nullptr);
/// Shows nothing for an empty message, so a server's text may be passed unchecked.
void showError(const QString& message, View* view = nullptr);
void showSuccess(const QString& message, View* view = nullptr);

/// A spinner that stays until it is dismissed, or until hideAllHuds(). Prefer a page as its view: it then
/// leaves with the page.
Hud* showLoading(const QString& text, View* view = nullptr);
/// The same with "努力加载中...".
void showLoadingGif(View* view = nullptr);
/// Dismisses every overlay of the view, toasts included.
void hideAllHuds(View* view = nullptr);
