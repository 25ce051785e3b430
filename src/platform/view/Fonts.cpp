#include "platform/view/Fonts.h"

#include <QGuiApplication>

#include <fontconfig/fontconfig.h>

#include <future>

namespace {

/// The one reading of the process: fontconfig keeps what it has read for every later caller.
struct Reading {
    bool begun = false;
    std::future<void> done;
};

Reading& reading()
{
    static Reading theReading;
    return theReading;
}

} // namespace

QFont systemFont(qreal size)
{
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(std::max(1, qRound(size)));
    // Unhinted text measures the same at every pixel ratio.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

QFont boldFont(qreal size)
{
    QFont font = systemFont(size);
    font.setBold(true);
    return font;
}

void readFontConfigurationAhead()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        qFatal("The font configuration is read ahead only once the application is made");
    if (!std::exchange(reading().begun, true))
        reading().done = std::async(std::launch::async, [] { FcInit(); });
}

void awaitFontConfiguration()
{
    if (reading().done.valid())
        reading().done.get();
}
