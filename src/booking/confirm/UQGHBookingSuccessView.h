/// The patients' questions shown beside a booking.
#pragma once

#include "models/QuestionRecords.h"
#include "ui/lists/ZVViewWithPullRefresh.h"

/// Questions that other patients have asked, for showing beside a booking. Its owner supplies them, either
/// whole through reloadData() or by pages through `onRequest`.
class UQGHBookingSuccessView : public ZVViewWithPullRefresh {
public:
    using Question = UQQuestionsAndAnswersMainModel;

    explicit UQGHBookingSuccessView(const Frame& frame);

    /// Goes to the top and asks for the first page.
    void refreshView();
    void reloadData(const QList<Question>& rows);
    void reload() { m_tableView->reloadData(); }
    bool hasData() const { return !questions.items().isEmpty(); }

    /// The booking's id, kept for the owner.
    QString Nid;
    /// Without it, a refresh ends at once and keeps the rows.
    Callback<const PageLoad<Question>&> onRequest;

private:
    void request(const PageLoad<Question>& page);

    PagedList<Question> questions;
};
