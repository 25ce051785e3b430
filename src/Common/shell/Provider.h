#pragma once

#include "platform/core/Runtime.h"

/// The shell interfaces let a module call one that it may not include. The class that does the work derives
/// from Provides, and serves the interface for as long as it lives:
///
///     class ZVMainViewController : public Page, public shell::Provides<shell::Tabs> { ... };
///     shell::tabs().select(Tab::Welfare);
///
/// While there is no provider the interface's own bodies answer: they do nothing, but leave no caller
/// waiting.
namespace shell {

namespace detail {
template <class Interface>
struct Providers {
    Interface nobody;
    /// Shared with the providers, which may outlast this record when a run ends.
    std::shared_ptr<std::vector<Interface*>> living = std::make_shared<std::vector<Interface*>>();
};
} // namespace detail

template <class Interface>
class Provides : public Interface {
protected:
    Provides() { living->push_back(this); }
    ~Provides() override { std::erase(*living, this); }
    Provides(const Provides&) = delete;
    Provides& operator=(const Provides&) = delete;

private:
    std::shared_ptr<std::vector<Interface*>> living = shared<detail::Providers<Interface>>().living;
};

/// The newest living provider.
template <class Interface>
Interface& provider()
{
    auto& providers = shared<detail::Providers<Interface>>();
    return providers.living->empty() ? providers.nobody : *providers.living->back();
}

} // namespace shell
