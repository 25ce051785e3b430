#pragma once

#include "platform/view/View.h"

#include <optional>

enum class FilterSection { Department, City, Hospital };

/// The bar over the doctor directory: each section shows a choice, and opens the panel that changes it.
class OfficeStaffFilterView : public View {
public:
    explicit OfficeStaffFilterView(const Frame& frame);

    void setText(FilterSection section, const QString& text);
    /// Turns the open section's arrow upwards, and the others back.
    void transformIcon(std::optional<FilterSection> open);

    Callback<FilterSection> onSelect;

private:
    class Section;

    std::map<FilterSection, Section*> sections;
};
