#pragma once

#include "platform/controls/Hairline.h"
#include "platform/scroll/RecyclingView.h"

class LetterIndex;

/// Rows as wide as the list, white, with separators and sticky headers. See RecyclingView for how rows are
/// given.
///
///     childTable = add<ListView>(Screen::BelowNavBar);
///     childTable->rowHeight = RowHeight;
///     childTable->bind<DepartmentRow>(shownDepartments, &DepartmentRow::show,
///                                     {this, &UQGHChooseDepartmentVC::openDepartment});
///     ...
///     shownDepartments = arrayData[index.row].childList;
///     childTable->reloadData();
class ListView : public RecyclingView {
public:
    static constexpr qreal TitleHeight = 26;

    explicit ListView(const Frame& frame);

    qreal rowHeight = 44;
    /// Overrides rowHeight.
    std::function<qreal(RowIndex)> heightFor;

    /// A list of static cards, each as high as it is at the last reloadData(). Make them with keep().
    void setKeptRows(const QList<View*>& rows);

    /// Gives each section whose title is not empty a plain grey header, unless headerFor is set.
    std::function<QString(int section)> titleFor;
    /// Letters down the right edge, one for each section; touching one goes there.
    std::function<QStringList()> indexTitles;

    bool showsSeparators = true;
    QColor separatorColor = Hairline::DefaultColor;
    ScrollInsets separatorInset{.left = 15};

    /// With this set, a swipe to the left uncovers a delete button. The row stays until removeRow().
    Callback<RowIndex> onDelete;
    /// Every row when absent.
    std::function<bool(RowIndex)> canDelete;
    QString deleteTitle = "删除";
    /// While editing, the rows that can be deleted show a mark that uncovers their button; none is selected.
    void setEditing(bool editing, bool animated = true);
    bool isEditing() const { return editing; }
    /// In place of reloadData(), after one row (with its section, perhaps) was taken out of the data.
    void removeRow(RowIndex index) { reloadWithout(index); }

    bool touchedDown() override;

protected:
    SectionLayout layOutSection(int section, int count, qreal start) const override;
    RowHolder::Role roleOf(RowIndex index) override;
    qreal headerLength(int section) const override;
    View* makeHeader(int section) override;
    void didReload() override;
    void layoutSubviews() override;

private:
    LetterIndex* letterIndex = nullptr;
    bool editing = false;
};
