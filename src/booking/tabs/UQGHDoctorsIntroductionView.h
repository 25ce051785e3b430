/// A section of a doctor's introduction: heading and text.
#pragma once

#include "platform/scroll/ListView.h"

/// A heading over a rule and a text, which is cut at the row's bottom.
class IntroductionRow : public View {
protected:
    IntroductionRow(const Frame& frame, const QString& heading, const QString& text);
};

/// A sample doctor's speciality.
class UQDoctorTopCell : public IntroductionRow {
public:
    explicit UQDoctorTopCell(const Frame& frame);
};

/// A sample doctor's history.
class UQDoctorIntrolduceCell : public IntroductionRow {
public:
    explicit UQDoctorIntrolduceCell(const Frame& frame);
};

/// Introduces a doctor in two rows; pulling it up past its end leads on to the next page.
class UQGHDoctorsIntroductionView : public View {
public:
    explicit UQGHDoctorsIntroductionView(const Frame& frame);

    /// The strip that invites the pull. It is hidden until its owner places and shows it.
    View* geTheadView();
    /// A new, empty view of the size of the next page, for the caller to take over.
    static View* timeSelectView();

    Action jumpNextPage;

private:
    void didEndDragging();

    ListView* const m_tableView;
    QPointer<View> headView;
};
