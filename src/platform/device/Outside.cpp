#include "platform/device/Outside.h"

#include "platform/core/Runtime.h"
#include "platform/device/Simulator.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>

namespace {
struct Opened : QList<QUrl> {};
} // namespace

bool Device::canOpenOutside(const QUrl& address)
{
    return address.isValid()
           && QStringList{"http", "https", "tel", "sms", "mailto"}.contains(address.scheme());
}

bool Device::openOutside(const QUrl& address)
{
    if (!canOpenOutside(address))
        return false;
    if (!configuration().isSimulated())
        return QDesktopServices::openUrl(address);
    shared<Opened>() << address;
    Simulator::notice("在应用外打开", address.toDisplayString(QUrl::RemoveQuery));
    return true;
}

bool Device::openWifiSettings()
{
    if (!configuration().isSimulated())
        return false;
    shared<Opened>() << QUrl("prefs:root=WIFI");
    Simulator::notice("在应用外打开", "系统设置：无线局域网");
    return true;
}

QList<QUrl> Device::openedAddresses()
{
    return shared<Opened>();
}

void Device::copyToClipboard(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

QString Device::clipboardText()
{
    return QGuiApplication::clipboard()->text();
}
