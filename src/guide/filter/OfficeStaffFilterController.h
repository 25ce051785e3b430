#pragma once

#include "Common/http/RequestError.h"
#include "guide/directory/OfficeStaffModel.h"
#include "guide/filter/FilterRows.h"
#include "platform/core/LatestRequest.h"
#include "platform/scroll/ListView.h"

/// A panel of the doctor filter: choices, with or without a list of their groups at the left. It writes a
/// pick into the directory's own record.
class OfficeStaffFilterController : public View {
public:
    /// Loads the lists or marks them anew, as the record now requires.
    virtual void willOpen() = 0;

    /// The record holds the user's pick.
    Action successSelectOfficeStaffModel;

protected:
    enum class Columns { ChoicesOnly, GroupsAndChoices };

    OfficeStaffFilterController(const Frame& frame, OfficeStaffModel& record, Columns columns);

    /// The user has marked another group.
    virtual void groupChanged() {}
    virtual void write(const FilterRow& choice) = 0;

    const FilterRow& markedGroup() const { return groups.rows[groups.mark.value()]; }
    void reloadLists();
    /// Reloads, and brings the marked rows into view.
    void showMarks();

    /// Shows the loading overlay, and returns the owner for the load's callbacks; an earlier load lapses.
    const QObject* startLoading();
    void stopLoading();
    /// Ends the load that `startLoading()` began, and tells why.
    OnError showingFailure(const QObject* load);

    OfficeStaffModel& myOfficeData;
    FilterColumn groups;
    FilterColumn choices;

private:
    template <class Cell>
    ListView* addList(const Frame& frame, const FilterColumn& column);
    void pickGroup(RowIndex index);
    void pickChoice(RowIndex index);

    ListView* myLeftTableView = nullptr;
    ListView* myRightTableView = nullptr;
    LatestRequest load;
};
