#include "platform/device/DeviceEvents.h"

#include "platform/clients/PushClient.h"
#include "platform/core/Clock.h"
#include "platform/device/Barcode.h"
#include "platform/device/Camera.h"
#include "platform/device/Identity.h"
#include "platform/device/LifeCycle.h"
#include "platform/device/Location.h"
#include "platform/device/Network.h"
#include "platform/device/Steps.h"
#include "platform/device/SystemNotifications.h"

namespace {

using Problem = std::optional<QString>;

Problem network(const QJsonObject& event)
{
    const auto kind = Device::networkKindNamed(event["kind"].toString());
    if (!kind)
        return "\"kind\" must be wifi, 4g, 3g, 2g or none";
    Device::simulateNetwork(*kind, event["name"].toString());
    return {};
}

Problem push(const QJsonObject& event)
{
    if (!event["payload"].isObject())
        return "\"payload\" must be an object";
    const QJsonObject payload = event["payload"].toObject();
    if (event["custom"].toBool()) {
        PushClient::CustomMessage.post(payload);
    } else if (event["opened"].toBool()) {
        Device::enterForeground();
        PushClient::Opened.post(payload);
    } else {
        PushClient::simulateMessage(payload);
    }
    return {};
}

Problem location(const QJsonObject& event)
{
    const auto isWithin = [&](const char* key, double limit) {
        return event[key].isDouble() && std::abs(event[key].toDouble()) <= limit;
    };
    if (!isWithin("longitude", 180) || !isWithin("latitude", 90))
        return "\"longitude\" and \"latitude\" must be numbers, in degrees";
    Device::simulateLocation({event["longitude"].toDouble(), event["latitude"].toDouble()},
                             {event["province"].toString(), event["city"].toString()});
    return {};
}

Problem steps(const QJsonObject& event)
{
    const int count = event["count"].toInt(-1);
    if (count < 0)
        return "\"count\" must be a whole number, 0 or more";
    Device::simulateSteps(Clock::today().addDays(event["day"].toInt()),
                          {event["source"].toString(Device::name()), count});
    return {};
}

/// Where the drug scanner has its window, as a share of the picture's height.
constexpr qreal BarCodeLevel = 0.294;

/// A code on a sheet of paper, as a camera held upright would see it.
QImage photographed(const QImage& code, qreal level = 0.5)
{
    if (code.isNull())
        return {};
    QImage picture(QSize(750, 1334).expandedTo(code.size()), QImage::Format_RGB32);
    picture.fill(QColor(0xB9BEC4));
    QRect place = code.rect();
    place.moveCenter({picture.rect().center().x(), int(picture.height() * level)});
    QPainter painter(&picture);
    painter.fillRect(place.adjusted(-40, -40, 40, 40), Qt::white);
    painter.drawImage(place, code);
    return picture;
}

Problem camera(const QJsonObject& event)
{
    QImage picture;
    if (event.contains("file"))
        picture.load(event["file"].toString());
    else if (event.contains("barcode"))
        picture = photographed(Barcode::barCode(event["barcode"].toString(), {420, 180}), BarCodeLevel);
    else
        picture = photographed(Barcode::qrCode(event["text"].toString(), 340));
    if (picture.isNull())
        return "give a picture \"file\", a \"text\" for a QR code, or a \"barcode\" of Latin letters and digits";
    Device::simulateCameraPicture(picture);
    return {};
}

Problem setClock(const QJsonObject& event)
{
    const QDateTime time = event["advance"].isDouble()
                               ? Clock::now().addSecs(event["advance"].toInteger())
                               : QDateTime::fromString(event["time"].toString(), Qt::ISODate);
    if (!time.isValid())
        return "give a \"time\" such as 2026-03-16T08:00:00, or the seconds to \"advance\"";
    Clock::setNow(time);
    Device::ClockChanged.post();
    return {};
}

Problem permission(const QJsonObject& event)
{
    if (!event["notifications"].isBool() && !event["camera"].isBool())
        return "give \"notifications\" or \"camera\" as true or false";
    Device::simulateNotificationPermission(event["notifications"].toBool(Device::notificationsAllowed()));
    Device::simulateCameraPermission(event["camera"].toBool(Device::cameraAllowed()));
    return {};
}

std::function<Problem(const QJsonObject&)> plain(void (*happen)())
{
    return [happen](const QJsonObject&) {
        happen();
        return Problem();
    };
}

} // namespace

Problem Device::handleEvent(const QJsonObject& event)
{
    if (!configuration().isSimulated())
        return "the device is not simulated";

    const QMap<QString, std::function<Problem(const QJsonObject&)>> handlers{
        {"network", ::network},
        {"push", push},
        {"background", plain(enterBackground)},
        {"foreground", plain(enterForeground)},
        {"location", location},
        {"steps", steps},
        {"camera", camera},
        {"screenshot", plain([] { ScreenshotTaken.post(); })},
        {"clock", setClock},
        {"permission", permission},
    };
    const QString name = event["event"].toString();
    if (!handlers.contains(name))
        return "\"event\" must be one of " + handlers.keys().join(", ");
    if (const Problem problem = handlers[name](event))
        return name + ": " + *problem;
    return {};
}
