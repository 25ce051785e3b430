#pragma once

#include "sandbox/server/Request.h"

namespace sandbox {

/// Markup by name, for the "$(name)" of a page's file.
using Values = QMap<QString, QString>;

/// A page that speaks to the application over its bridge: the file's body, with its names filled in, in the
/// frame that gives it `call(handler, data, onReply)` and `element(id)`. The title is markup.
Reply bridgePage(const Request& request, const QString& title, const QString& file,
                 const Values& markup = {});
/// Each text of the object, escaped for HTML.
Values escaped(const QJsonObject& texts);

} // namespace sandbox
