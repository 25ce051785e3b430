#include "api/ExaminationCalls.h"

#include "Common/json/Readers.h"
#include "Common/session/ZVUser_Info.h"
#include "Common/shell/Reminders.h"
#include "api/frame/Call.h"

using namespace api;

namespace {

void ask(const QString& path, const Fields& fields, const OnReply& granted, const OnError& failure)
{
    get(Base::Examination, path, fields)
        .refusal(serverMessageOrFault)
        .textCodeOnly()
        .result(granted, failure);
}

template <class Reader, class Value>
void read(const QString& path, const Fields& fields, Reader reader, const Completion<Value>& completion)
{
    const auto granted = [reader, completion](const QJsonValue& result) {
        completion(std::nullopt, reader(result));
    };
    ask(path, fields, {appLifetime(), granted}, failing<Value>(completion));
}

void change(const QString& path, const Fields& fields, const Completion<>& completion)
{
    ask(path, fields, {appLifetime(), [completion] { completion(std::nullopt); }}, failing<>(completion));
}

} // namespace

void UQMLRequest::getAllExamineWithType(ExamineGrouping grouping,
                                        Completion<const ExamineCategories&> completion)
{
    const auto categories = [](const QJsonValue& result) {
        return ExamineCategories{recordsFrom<UQExamineTypeModel>(result["list"]),
                                 intForKey(result, "totalTypes"), intForKey(result, "totalDepts")};
    };
    read("findAllExamine.json", {{"type", int(grouping)}}, categories, completion);
}

void UQMLRequest::getExamineProjectWithType(ExamineGrouping grouping, int categoryId, OnProjects completion)
{
    const bool byType = grouping == ExamineGrouping::ByType;
    read(byType ? "findExProjectByTypeId.json" : "findExProjectByDeptId.json",
         {{byType ? "typeId" : "deptId", categoryId}}, recordsFrom<UQExamineProjectModel>, completion);
}

void UQMLRequest::getExamineProjectDetailWithID(qint64 projectId,
                                                Completion<const UQExamineProjectModel&> completion)
{
    read("findExProjectByProId.json", {{"proId", projectId}}, UQExamineProjectModel::from, completion);
}

void UQMLRequest::getSearchResultWithKeyword(const QString& keyword, int pageSize, int pageNo,
                                             OnProjects completion)
{
    const auto projects = [](const QJsonValue& result) {
        return recordsFrom<UQExamineProjectModel>(result["projectList"]);
    };
    read("projectSearch.json", {{"keywords", keyword}, {"pageNo", pageNo}, {"pageSize", pageSize}}, projects,
         completion);
}

void UQMLRequest::updateProjectSearchCountWithID(qint64 projectId, Completion<> completion)
{
    change("updateExProjectSearchCount.json", {{"projectId", projectId}}, completion);
}

void UQMLRequest::getExamineRemindListWithCompletion(
    Completion<const QList<UQExamineRemindModel>&> completion)
{
    const auto schedule = [user = ZVUser_Info::getUserInfo().my_User_id](const QJsonValue& result) {
        const auto reminders = recordsFrom<UQExamineRemindModel>(result);
        // A list that arrives after its user has left must not ring for the next one.
        if (ZVUser_Info::isMySelf(user))
            shell::reminders().scheduleLocalNotificationForExamineWithDatas(reminders);
        return reminders;
    };
    read("findExUserList.json", {}, schedule, completion);
}

void UQMLRequest::saveExamineRemindWithProjectID(qint64 projectId, const QDateTime& remindTime,
                                                 Completion<const UQExamineRemindModel&> completion)
{
    read("saveExUserRemind.json",
         {{"projectId", projectId}, {"remindTime", remindTime.toSecsSinceEpoch()}, {"isopen", true}},
         UQExamineRemindModel::from, completion);
}

void UQMLRequest::modifyExamineRemindWithID(int remindId, const QDateTime& remindTime, bool isOpen,
                                            Completion<> completion)
{
    change("modifyRemindTime.json",
           {{"id", remindId}, {"remindTime", remindTime.toSecsSinceEpoch()}, {"isopen", isOpen}}, completion);
}

void UQMLRequest::deleteExamineRemindWithID(int remindId, Completion<> completion)
{
    change("deleteExUserRemind.json", {{"id", remindId}}, completion);
}
