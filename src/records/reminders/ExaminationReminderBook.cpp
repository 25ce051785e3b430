#include "records/reminders/ExaminationReminderBook.h"

#include "Common/session/ZVUser_Info.h"
#include "Common/shell/Reminders.h"

namespace {

using Reminder = ExaminationReminderBook::Reminder;

Reminder* withId(QList<Reminder>& reminders, int id)
{
    const auto found = std::ranges::find(reminders, id, &Reminder::ID);
    return found == reminders.end() ? nullptr : &*found;
}

} // namespace

void ExaminationReminderBook::reset(const QList<Reminder>& reminders)
{
    userId = ZVUser_Info::getUserInfo().my_User_id;
    wanted = accepted = reminders;
}

void ExaminationReminderBook::setOpen(int id, bool isOpen)
{
    if (Reminder* reminder = withId(wanted, id)) {
        reminder->isOpen = isOpen;
        send(*reminder);
    }
}

void ExaminationReminderBook::setTime(int id, const QDateTime& time)
{
    if (Reminder* reminder = withId(wanted, id); reminder && reminder->remindTime != time) {
        reminder->remindTime = time;
        send(*reminder);
    }
}

void ExaminationReminderBook::remove(int id, Action success, OnError failure)
{
    const auto removed = [self = shared_from_this(), id, success] {
        const auto isRemoved = [id](const Reminder& each) { return each.ID == id; };
        self->wanted.removeIf(isRemoved);
        self->accepted.removeIf(isRemoved);
        self->reschedule();
        success();
    };
    UQMLRequest::deleteExamineRemindWithID(id, {appLifetime(), removed}, failure);
}

void ExaminationReminderBook::send(const Reminder& reminder)
{
    if (underWay.contains(reminder.ID))
        return;
    underWay << reminder.ID;
    const auto granted = [self = shared_from_this(), reminder] { self->settle(reminder, std::nullopt); };
    const auto refused = [self = shared_from_this(), reminder](const RequestError& error) {
        self->settle(reminder, error);
    };
    UQMLRequest::modifyExamineRemindWithID(reminder.ID, reminder.remindTime, reminder.isOpen,
                                           {appLifetime(), granted}, {appLifetime(), refused});
}

void ExaminationReminderBook::settle(const Reminder& sent, const std::optional<RequestError>& error)
{
    underWay.remove(sent.ID);
    Reminder* const shown = withId(wanted, sent.ID);
    Reminder* const stored = withId(accepted, sent.ID);
    if (!shown || !stored)
        return;
    if (error) {
        *shown = *stored;
        return onRefused(*error);
    }
    *stored = sent;
    reschedule();
    if (shown->isOpen != sent.isOpen || shown->remindTime != sent.remindTime)
        send(*shown);
}

void ExaminationReminderBook::reschedule() const
{
    if (ZVUser_Info::isMySelf(userId))
        shell::reminders().scheduleLocalNotificationForExamineWithDatas(accepted);
}
