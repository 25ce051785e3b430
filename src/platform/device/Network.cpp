#include "platform/device/Network.h"

#include "platform/core/Clock.h"

#include <QCryptographicHash>
#include <QNetworkInterface>

#include <linux/wireless.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

using Device::Network;
using Device::NetworkKind;

namespace {

constexpr Duration WatchInterval = 3s;
constexpr int HardwareAddressLength = 6;

QList<QHostAddress> usableAddresses(const QNetworkInterface& interface)
{
    QList<QHostAddress> addresses;
    for (const QNetworkAddressEntry& entry : interface.addressEntries()) {
        if (!entry.ip().isLinkLocal() && !entry.ip().isLoopback())
            addresses << entry.ip();
    }
    return addresses;
}

bool isModem(const QNetworkInterface& interface)
{
    return interface.name().startsWith("ww");
}

/// The connected interface: wireless before cable before modem. Invalid when there is none.
QNetworkInterface activeInterface()
{
    QList<QNetworkInterface> connected = QNetworkInterface::allInterfaces();
    connected.removeIf([](const QNetworkInterface& each) {
        return !each.flags().testFlag(QNetworkInterface::IsRunning) || usableAddresses(each).isEmpty();
    });
    std::ranges::stable_sort(connected, {}, [](const QNetworkInterface& each) {
        return std::pair(isModem(each), each.type() != QNetworkInterface::Wifi);
    });
    return connected.value(0);
}

Network wirelessNetwork(const QNetworkInterface& interface)
{
    Network network{NetworkKind::Wifi};
    const int channel = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (channel < 0)
        return network;

    std::array<char, IW_ESSID_MAX_SIZE + 1> name{};
    iwreq request{};
    qstrncpy(request.ifr_name, qPrintable(interface.name()), IFNAMSIZ);
    request.u.essid.pointer = name.data();
    request.u.essid.length = IW_ESSID_MAX_SIZE;
    if (ioctl(channel, SIOCGIWESSID, &request) == 0)
        network.wifiName = QString::fromUtf8(name.data());
    if (!network.wifiName.isEmpty() && ioctl(channel, SIOCGIWAP, &request) == 0)
        network.bssid = QByteArray(request.u.ap_addr.sa_data, HardwareAddressLength).toHex(':');
    close(channel);
    return network;
}

Network desktopNetwork()
{
    const QNetworkInterface interface = activeInterface();
    if (!interface.isValid())
        return {};
    return isModem(interface) ? Network{NetworkKind::Cellular4G} : wirelessNetwork(interface);
}

Network simulatedNetwork(NetworkKind kind, QString name)
{
    if (kind != NetworkKind::Wifi)
        return {kind};
    if (name.isEmpty())
        name = configuration().value("device/wifi");
    if (name.isEmpty())
        name = "Quorin-WiFi";
    const QByteArray digest = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha256);
    return {kind, name, digest.left(HardwareAddressLength).toHex(':')};
}

struct Monitor : QObject {
    Monitor()
    {
        if (configuration().isSimulated()) {
            const auto kind = Device::networkKindNamed(configuration().value("device/network"));
            current = simulatedNetwork(kind.value_or(NetworkKind::Wifi), {});
        } else {
            current = desktopNetwork();
            watch.repeat(WatchInterval, {this, [this] { moveTo(desktopNetwork()); }});
        }
    }

    void moveTo(const Network& network)
    {
        if (std::exchange(current, network) != network)
            Device::NetworkChanged.post();
    }

    Network current;
    Timer watch;
};

} // namespace

Network Device::network()
{
    return shared<Monitor>().current;
}

QList<QHostAddress> Device::ipAddresses()
{
    if (!configuration().isSimulated())
        return usableAddresses(activeInterface());
    if (!network().isReachable())
        return {};
    return {QHostAddress(network().isWifi() ? "192.168.1.108" : "10.64.12.7")};
}

QString Device::carrierNetworkCode()
{
    return configuration().isSimulated() ? "00" : "";
}

std::optional<NetworkKind> Device::networkKindNamed(const QString& name)
{
    using enum NetworkKind;
    for (const auto& [word, kind] : {std::pair{"wifi", Wifi},
                                     {"4g", Cellular4G},
                                     {"3g", Cellular3G},
                                     {"2g", Cellular2G},
                                     {"none", None}}) {
        if (name == word)
            return kind;
    }
    return std::nullopt;
}

void Device::simulateNetwork(NetworkKind kind, const QString& wifiName)
{
    shared<Monitor>().moveTo(simulatedNetwork(kind, wifiName));
}
