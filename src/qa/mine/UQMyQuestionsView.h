#pragma once

#include "models/UQMyQuestionsModel.h"
#include "ui/lists/ZVViewWithPullRefresh.h"

/// The questions that the user has asked, ten at a time, with a mark on those that have new answers. While
/// editing, taps choose questions, which can be deleted together.
class UQMyQuestionsView : public ZVViewWithPullRefresh {
public:
    explicit UQMyQuestionsView(const Frame& frame);

    /// The first page under the loading overlay, at the top.
    void refreshView();
    const QList<UQMyQuestionsModel>& dataSource() const { return questions.items(); }

    // Editing
    bool isEditing() const { return editing; }
    void setIsEditing(bool isEditing);
    void setAllEdit();
    void setcancelAllEdit();
    void cancelEdit();
    void setAllTableData(bool chosen);
    bool hasData() const { return !questions.items().isEmpty(); }
    bool hasSeleData() const { return !selected.isEmpty(); }
    bool isDeleteAll() const { return hasData() && selected.size() == questions.items().size(); }
    void updeteDeleteTitle();
    /// The chosen ids, in the order of the rows.
    QStringList selectedIds() const;

    /// Deletes the chosen questions.
    void deleteAllData();
    void deleteByRow(int row);

    /// A deletion has changed the list.
    Action requestMyQAFresh;
    /// The title for the button that chooses all.
    Callback<const QString&> setUQBatDelTitle;
    /// The chosen questions are deleted: editing is over.
    Action cancelUQBatDelestatus;

private:
    void request(const PageLoad<UQMyQuestionsModel>& page);
    void didSelect(RowIndex index);
    void deleted(const QStringList& ids);

    PagedList<UQMyQuestionsModel> questions;
    QStringList selected;
    bool editing = false;
};
