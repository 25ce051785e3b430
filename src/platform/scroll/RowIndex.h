#pragma once

#include <compare>

/// A row of a list or an item of a grid: `{.row = 3}` where there is one section.
struct RowIndex {
    int section = 0;
    int row = 0;

    auto operator<=>(const RowIndex&) const = default;
};
