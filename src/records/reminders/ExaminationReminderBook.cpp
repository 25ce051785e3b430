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

void ExaminationReminderBook::remove(int id, const Completion<>& completion)
{
    const auto answered = [self = shared_from_this(), id,
                           completion](const std::optional<RequestError>& error) {
        if (!error) {
            const auto isRemoved = [id](const Reminder& each) { return each.ID == id; };
            self->wanted.removeIf(isRemoved);
            self->accepted.removeIf(isRemoved);
            self->reschedule();
        }
        completion(error);
    };
    UQMLRequest::deleteExamineRemindWithID(id, {appLifetime(), answered});
}

void ExaminationReminderBook::send(const Reminder& reminder)
{
    if (underWay.contains(reminder.ID))
        return;
    underWay << reminder.ID;
    const auto answered = [self = shared_from_this(), reminder](const std::optional<RequestError>& error) {
        self->settle(reminder, error);
    };
    UQMLRequest::modifyExamineRemindWithID(reminder.ID, reminder.remindTime, reminder.isOpen,
                                           {appLifetime(), answered});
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
