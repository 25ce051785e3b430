#pragma once

#include "Common/shell/Tabs.h"

#include <QJsonObject>

/// What is measured inside the running application. Each scene has a fresh process to itself.
namespace Scenes {

/// Waits out the launch picture, and times the way from there to a filled home page. It comes before any
/// other scene.
QJsonObject reachHome();
/// Opens every page once, and names those that hold no web view.
QJsonObject findNativePages();
/// The time to each page's first frame, the first time that this process opens it.
QJsonObject openPages(const QStringList& names);
/// The growth of memory over one round of the pages, and over ten more.
QJsonObject churnPages(const QStringList& names);
/// The frames of a drag through the middle of a long list: the news or circles tab's, or that of a page
/// of the sweep, by its name.
QJsonObject scroll(const QString& list, int rows);

} // namespace Scenes
