#include "platform/web/WebEngine.h"

#include <QLoggingCategory>

#include <unistd.h>

void WebEngine::prepareProcess()
{
    // With any other backend the first web view makes Qt recreate the window.
    qputenv("QT_QUICK_BACKEND", "software");
    QLoggingCategory::setFilterRules("qt.webenginecontext.info=false");

    QByteArray flags = "--disable-gpu --disable-background-networking --disable-component-update "
                       "--disable-domain-reliability --no-pings --log-level=3 ";
    // Pages are in the language that their requests ask for, whatever the desktop's: a date field reads
    // 年月日.
    flags += "--lang=zh-CN ";
    // Chromium refuses to start its sandbox as root.
    if (geteuid() == 0)
        flags += "--no-sandbox ";
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (flags + qgetenv("QTWEBENGINE_CHROMIUM_FLAGS")).trimmed());
}
