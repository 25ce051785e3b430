#include "sandbox/web/BridgePage.h"

#include "sandbox/server/Server.h"

#include <QRegularExpression>

namespace sandbox {
namespace {

/// Replaces each "$(name)" in one pass, so that no value is searched for names in its turn.
QString filled(const QString& form, const Values& markup)
{
    QString page;
    qsizetype copied = 0;
    for (const auto& match : QRegularExpression(R"(\$\((\w+)\))").globalMatch(form)) {
        page += form.mid(copied, match.capturedStart() - copied) + markup[match.captured(1)];
        copied = match.capturedEnd();
    }
    return page + form.mid(copied);
}

} // namespace

Values escaped(const QJsonObject& texts)
{
    Values markup;
    for (const QString& name : texts.keys())
        markup[name] = text(texts[name]).toHtmlEscaped();
    return markup;
}

Reply bridgePage(const Request& r, const QString& title, const QString& file, const Values& markup)
{
    return html(
        filled(r.file("web/page.html"), {{"pageTitle", title}, {"body", filled(r.file(file), markup)}}));
}

} // namespace sandbox
