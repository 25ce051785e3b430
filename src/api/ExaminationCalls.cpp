#include "api/ExaminationCalls.h"

#include "Common/json/Readers.h"
#include "Common/session/ZVUser_Info.h"
#include "Common/shell/Reminders.h"
#include "api/frame/Call.h"

using namespace api;

namespace {

Call examinationCall(Effect effect, const QString& path, const Fields& fields)
{
    return get(effect, Base::Examination, path, fields).refusal(serverMessageOrFault).textCodeOnly();
}

template <class Reader, class Value>
void withResult(Effect effect, const QString& path, const Fields& fields, Reader reader,
                Callback<Value> success, OnError failure)
{
    examinationCall(effect, path, fields).read(reader, success, failure);
}

void done(Effect effect, const QString& path, const Fields& fields, Action success, OnError failure)
{
    examinationCall(effect, path, fields).done(success, failure);
}

} // namespace

void UQMLRequest::getAllExamineWithType(ExamineGrouping grouping, Callback<const ExamineCategories&> success,
                                        OnError failure)
{
    const auto categories = [](const QJsonValue& result) {
        return ExamineCategories{recordsFrom<UQExamineTypeModel>(result["list"]),
                                 intForKey(result, "totalTypes"), intForKey(result, "totalDepts")};
    };
    withResult(Read, "findAllExamine.json", {{"type", int(grouping)}}, categories, success, failure);
}

void UQMLRequest::getExamineProjectWithType(ExamineGrouping grouping, int categoryId, OnProjects success,
                                            OnError failure)
{
    const bool byType = grouping == ExamineGrouping::ByType;
    withResult(Read, byType ? "findExProjectByTypeId.json" : "findExProjectByDeptId.json",
               {{byType ? "typeId" : "deptId", categoryId}}, recordsFrom<UQExamineProjectModel>, success,
               failure);
}

void UQMLRequest::getExamineProjectDetailWithID(qint64 projectId,
                                                Callback<const UQExamineProjectModel&> success,
                                                OnError failure)
{
    withResult(Read, "findExProjectByProId.json", {{"proId", projectId}}, UQExamineProjectModel::from,
               success, failure);
}

void UQMLRequest::getSearchResultWithKeyword(const QString& keyword, int pageSize, int pageNo,
                                             OnProjects success, OnError failure)
{
    const auto projects = [](const QJsonValue& result) {
        return recordsFrom<UQExamineProjectModel>(result["projectList"]);
    };
    withResult(Read, "projectSearch.json",
               {{"keywords", keyword}, {"pageNo", pageNo}, {"pageSize", pageSize}}, projects, success,
               failure);
}

void UQMLRequest::updateProjectSearchCountWithID(qint64 projectId, Action success, OnError failure)
{
    done(Change, "updateExProjectSearchCount.json", {{"projectId", projectId}}, success, failure);
}

void UQMLRequest::getExamineRemindListWithCompletion(Callback<const QList<UQExamineRemindModel>&> success,
                                                     OnError failure)
{
    const auto schedule = [user = ZVUser_Info::getUserInfo().my_User_id](const QJsonValue& result) {
        const auto reminders = recordsFrom<UQExamineRemindModel>(result);
        // A list that arrives after its user has left must not ring for the next one.
        if (ZVUser_Info::isMySelf(user))
            shell::reminders().scheduleLocalNotificationForExamineWithDatas(reminders);
        return reminders;
    };
    withResult(Read, "findExUserList.json", {}, schedule, success, failure);
}

void UQMLRequest::saveExamineRemindWithProjectID(qint64 projectId, const QDateTime& remindTime,
                                                 Callback<const UQExamineRemindModel&> success,
                                                 OnError failure)
{
    withResult(Change, "saveExUserRemind.json",
               {{"projectId", projectId}, {"remindTime", remindTime.toSecsSinceEpoch()}, {"isopen", true}},
               UQExamineRemindModel::from, success, failure);
}

void UQMLRequest::modifyExamineRemindWithID(int remindId, const QDateTime& remindTime, bool isOpen,
                                            Action success, OnError failure)
{
    done(Change, "modifyRemindTime.json",
         {{"id", remindId}, {"remindTime", remindTime.toSecsSinceEpoch()}, {"isopen", isOpen}}, success,
         failure);
}

void UQMLRequest::deleteExamineRemindWithID(int remindId, Action success, OnError failure)
{
    done(Change, "deleteExUserRemind.json", {{"id", remindId}}, success, failure);
}
