#pragma once

#include "guide/MedicalGuideRecords.h"
#include "guide/OfficeErrorEmptyView.h"

/// One category of a hospital's guide; pale while it has no content.
class MedicalGuideCollectionCell : public View {
public:
    static constexpr qreal Height = 70;

    explicit MedicalGuideCollectionCell(const Frame& frame);

    void setData(const MedicalGuideHomeCategoryModel& category);

private:
    ImageView* const imgIcon;
    Label* const lblTitle;
};

/// The heading over a group of categories.
class MedicalGuideReusableView : public Label {
public:
    static constexpr qreal Height = 40;

    explicit MedicalGuideReusableView(const Frame& frame);
};

/// Stands in for the groups of a guide that has none.
class MedicalGuideErrorCell : public OfficeErrorEmptyView {
public:
    static constexpr qreal Height = 300;

    explicit MedicalGuideErrorCell(const Frame& frame);
};
