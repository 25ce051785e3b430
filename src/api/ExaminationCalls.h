#pragma once

#include "api/frame/Completion.h"
#include "models/ExaminationRecords.h"

/// How examinations are grouped.
enum class ExamineGrouping { ByType = 1, ByDepartment = 2 };

struct ExamineCategories {
    QList<UQExamineTypeModel> list;
    int totalTypes = 0;
    int totalDepts = 0;
};

/// Examination items, and the user's reminders of them. This server grants only with the text "0".
namespace UQMLRequest {

using OnProjects = Completion<const QList<UQExamineProjectModel>&>;

void getAllExamineWithType(ExamineGrouping grouping, Completion<const ExamineCategories&> completion);
void getExamineProjectWithType(ExamineGrouping grouping, int categoryId, OnProjects completion);
void getExamineProjectDetailWithID(qint64 projectId, Completion<const UQExamineProjectModel&> completion);

void getSearchResultWithKeyword(const QString& keyword, int pageSize, int pageNo, OnProjects completion);
void updateProjectSearchCountWithID(qint64 projectId, Completion<> completion);

/// Also schedules the notifications afresh from the list.
void getExamineRemindListWithCompletion(Completion<const QList<UQExamineRemindModel>&> completion);
void saveExamineRemindWithProjectID(qint64 projectId, const QDateTime& remindTime,
                                    Completion<const UQExamineRemindModel&> completion);
void modifyExamineRemindWithID(int remindId, const QDateTime& remindTime, bool isOpen,
                               Completion<> completion);
void deleteExamineRemindWithID(int remindId, Completion<> completion);

} // namespace UQMLRequest
