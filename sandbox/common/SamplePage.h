#pragma once

#include "sandbox/server/Request.h"

namespace sandbox {

/// A styled page for a phone. The title is plain text; the body is HTML, in which `class="card"`,
/// `class="note"` and `<a class="button">` have a look.
Reply samplePage(const Request& request, const QString& title, const QString& body);
/// Plain texts as HTML paragraphs.
QString paragraphs(const QStringList& texts);

} // namespace sandbox
