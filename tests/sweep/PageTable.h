#pragma once

#include "Common/shell/Tabs.h"
#include "platform/pages/Page.h"

#include <optional>
#include <ostream>

/// A page of the sweep, with what it needs to show the sandbox's data.
struct SweptPage {
    std::string name;
    std::type_index route;
    std::function<Page*()> make;
    /// Set for the root of a tab, which is selected and not made.
    std::optional<Tab> tab;

    friend void PrintTo(const SweptPage& page, std::ostream* stream) { *stream << page.name; }
};

const std::vector<SweptPage>& sweptPages();
