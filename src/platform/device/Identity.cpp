#include "platform/device/Identity.h"

#include "platform/core/Runtime.h"
#include "platform/core/UserDefaults.h"
#include "platform/view/Screen.h"

#include <QGuiApplication>
#include <QSysInfo>
#include <QUuid>

namespace {

QString lastingUuid(const QString& key)
{
    if (UserDefaults::text(key).isEmpty())
        UserDefaults::set(key, Device::newUuid());
    return UserDefaults::text(key);
}

bool isSimulated()
{
    return configuration().isSimulated();
}

} // namespace

QString Device::newUuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

QString Device::advertisingIdentifier()
{
    return isSimulated() ? lastingUuid("device.advertisingIdentifier") : QString();
}

QString Device::vendorIdentifier()
{
    return lastingUuid("device.vendorIdentifier");
}

QString Device::bundleIdentifier()
{
    return "com.quorin.health";
}

QString Device::name()
{
    return isSimulated() ? "模拟手机" : QSysInfo::machineHostName();
}

QString Device::model()
{
    return isSimulated() ? "Simulator" : "Desktop";
}

QString Device::hardwareIdentifier()
{
    return isSimulated() ? "Simulator1,1" : QSysInfo::currentCpuArchitecture();
}

QString Device::systemName()
{
    return isSimulated() ? "Simulator" : QSysInfo::productType();
}

QString Device::systemVersion()
{
    return isSimulated() ? "10.0" : QSysInfo::productVersion();
}

qreal Device::screenScale()
{
    const auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    return application ? application->devicePixelRatio() : 1;
}

QSize Device::screenPixels()
{
    return (Screen::Bounds.size() * screenScale()).toSize();
}

QString Device::webUserAgent()
{
    return "Mozilla/5.0 (Linux; Mobile) AppleWebKit/537.36 (KHTML, like Gecko) Mobile Safari/537.36 QuorinHealth/"
           + appVersion();
}
