#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Runtime.h"

#include <map>
#include <string_view>

/// An event that crosses modules, declared once as a constant with the payload it carries:
///
///     inline constexpr Notification<NetworkState> AppNetChanged{"appNetChanged"};
///     Notifications::AppNetChanged.observe({this, &UQQRCodeScanViewController::netWorkChange});
///     Notifications::AppNetChanged.post(status);
///
/// Observers run at once, in the order they were added, for as long as their owner lives.
template <class... Payload>
class Notification {
public:
    constexpr explicit Notification(std::string_view name) : name(name) {}

    void observe(Callback<const Payload&...> observer) const { channel().connect(std::move(observer)); }
    void post(const Payload&... payload) const { channel()(payload...); }

private:
    using Channel = Signal<const Payload&...>;
    struct Channels : std::map<std::string_view, Channel> {};

    Channel& channel() const { return shared<Channels>()[name]; }

    std::string_view name;
};
