#pragma once

#include "api/ExaminationCalls.h"

/// The user's examination reminders while they are being changed. A change shows at once and is undone when
/// the server refuses it; the notifications follow only what the server has accepted. Its requests keep
/// it alive, so they do that even after the page has closed.
class ExaminationReminderBook : public std::enable_shared_from_this<ExaminationReminderBook> {
public:
    using Reminder = UQExamineRemindModel;

    /// As the user has set them.
    const QList<Reminder>& reminders() const { return wanted; }
    void reset(const QList<Reminder>& reminders);

    void setOpen(int id, bool isOpen);
    void setTime(int id, const QDateTime& time);
    void remove(int id, Action success, OnError failure);

    /// A switch or a time was refused, and has been put back.
    OnError onRefused;

private:
    void send(const Reminder& reminder);
    void settle(const Reminder& sent, const std::optional<RequestError>& error);
    void reschedule() const;

    QString userId;
    QList<Reminder> wanted;
    QList<Reminder> accepted;
    QSet<int> underWay; ///< one request at a time for each reminder, so that the last word wins
};
