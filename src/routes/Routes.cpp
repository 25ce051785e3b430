#include "routes/Routes.h"

#include "platform/core/Runtime.h"

namespace {

struct Registry {
    std::map<std::type_index, routes::detail::Factory> factories;
    std::function<Page*()> fallback = [] { return new Page; };
    QPointer<NavigationStack> mainNav;
};

} // namespace

void routes::detail::add(std::type_index type, Factory factory)
{
    shared<Registry>().factories[type] = std::move(factory);
}

Page* routes::detail::make(std::type_index type, const void* route)
{
    const Registry& registry = shared<Registry>();
    const auto found = registry.factories.find(type);
    Page* page = found == registry.factories.end() ? registry.fallback() : found->second(route);
    page->route = type;
    return page;
}

Page* routes::detail::find(std::type_index type, const NavigationStack* stack)
{
    if (stack)
        for (Page* page : stack->pages())
            if (page->route == type)
                return page;
    return nullptr;
}

NavigationStack* routes::mainNav()
{
    return shared<Registry>().mainNav;
}

void routes::setMainNav(NavigationStack* stack)
{
    shared<Registry>().mainNav = stack;
}

void routes::setFallback(std::function<Page*()> factory)
{
    shared<Registry>().fallback = std::move(factory);
}

std::vector<std::type_index> routes::registered()
{
    std::vector<std::type_index> types;
    for (const auto& [type, factory] : shared<Registry>().factories)
        types.push_back(type);
    return types;
}
