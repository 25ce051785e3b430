#pragma once

#include "platform/pages/NavigationStack.h"

#include <functional>
#include <typeindex>

/// A route is a plain struct that names a page and carries what it is opened with. Features open one
/// another's pages only this way:
///
///     routes::push(routes::Doctor{.doctorId = doctor.DoctorId, .name = doctor.DoctorName});
///
/// A route that nobody has registered opens the not-available page.
namespace routes {

namespace detail {
using Factory = std::function<Page*(const void* route)>;
void add(std::type_index type, Factory factory);
Page* make(std::type_index type, const void* route);
Page* find(std::type_index type, const NavigationStack* stack);
} // namespace detail

/// The stack that holds the tabs, on which pages are opened from anywhere. None until it is set.
NavigationStack* mainNav();
void setMainNav(NavigationStack* stack);

/// Registers how a route's page is made.
template <class Route>
void add(std::function<Page*(const Route&)> factory)
{
    detail::add(typeid(Route),
                [factory](const void* route) { return factory(*static_cast<const Route*>(route)); });
}

/// Registers a page whose constructor takes the route, or nothing.
template <class Route, class PageClass>
void add()
{
    add<Route>([]([[maybe_unused]] const Route& route) -> Page* {
        if constexpr (std::is_constructible_v<PageClass, const Route&>)
            return new PageClass(route);
        else
            return new PageClass;
    });
}

/// Sets the page for routes that nobody has registered.
void setFallback(std::function<Page*()> factory);
/// Every route that has a page.
std::vector<std::type_index> registered();

/// A new page, for the caller to push, present or embed.
template <class Route>
Page* make(const Route& route)
{
    return detail::make(typeid(Route), &route);
}

/// Opens the page on the given stack, or on the main one.
template <class Route>
void push(const Route& route, NavigationStack* stack = nullptr, bool animated = true)
{
    if (NavigationStack* target = stack ? stack : mainNav())
        target->push(make(route), animated);
}

/// The lowest page of the stack (the main one by default) that was opened by this route, or none.
template <class Route>
Page* find(const NavigationStack* stack = nullptr)
{
    return detail::find(typeid(Route), stack ? stack : mainNav());
}

template <class Route>
bool isOnTop()
{
    return mainNav() && mainNav()->topPage()->route == typeid(Route);
}

/// Pops the main stack back to the route's lowest page; false when there is none.
template <class Route>
bool popTo(bool animated = true)
{
    Page* page = find<Route>();
    if (page)
        mainNav()->popTo(page, animated);
    return page;
}

} // namespace routes
