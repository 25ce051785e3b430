#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <type_traits>
#include <vector>

/// Something to call later, tied to an owner: it does nothing once the owner is gone, or when it is absent.
///
///     bar->onTap = {this, [this](int index) { selectedTab(index); }};
///     bar->onTap = {this, &ZVCustomTabBarController::selectedTab};
///
/// A function that takes no arguments fits any callback.
template <class... Args>
class Callback {
public:
    Callback() = default;

    template <class Function>
    requires std::is_invocable_v<Function&, Args...> || std::is_invocable_v<Function&>
    Callback(const QObject* owner, Function function) : owner(owner)
    {
        if constexpr (std::is_invocable_v<Function&, Args...>)
            body = std::move(function);
        else
            body = [function = std::move(function)](Args...) mutable { function(); };
    }

    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method> Callback(Owner* owner, Method method) : owner(owner)
    {
        body = [owner, method]([[maybe_unused]] Args... args) {
            if constexpr (std::is_invocable_v<Method, Owner*, Args...>)
                (owner->*method)(args...);
            else
                (owner->*method)();
        };
    }

    /// False when the callback is absent or its owner is gone.
    explicit operator bool() const { return owner && body; }

    void operator()(Args... args) const
    {
        if (!*this)
            return;
        // The call may replace or destroy this callback.
        const auto running = body;
        running(args...);
    }

private:
    QPointer<const QObject> owner;
    std::function<void(Args...)> body;
};

using Action = Callback<>;

/// An event that any number of owners may listen to. Where one listener is enough, use a Callback.
template <class... Args>
class Signal {
public:
    void connect(Callback<Args...> listener)
    {
        std::erase_if(listeners, [](const auto& each) { return !each; });
        listeners.push_back(std::move(listener));
    }

    void operator()(Args... args) const
    {
        for (const auto& listener : std::vector(listeners))
            listener(args...);
    }

private:
    std::vector<Callback<Args...>> listeners;
};
