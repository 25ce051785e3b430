#pragma once

#include "api/frame/Callbacks.h"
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

using OnProjects = OnRecords<UQExamineProjectModel>;

void getAllExamineWithType(ExamineGrouping grouping, Callback<const ExamineCategories&> success,
                           OnError failure);
void getExamineProjectWithType(ExamineGrouping grouping, int categoryId, OnProjects success, OnError failure);
void getExamineProjectDetailWithID(qint64 projectId, Callback<const UQExamineProjectModel&> success,
                                   OnError failure);

void getSearchResultWithKeyword(const QString& keyword, int pageSize, int pageNo, OnProjects success,
                                OnError failure);
void updateProjectSearchCountWithID(qint64 projectId, Action success, OnError failure);

/// Also schedules the notifications afresh from the list.
void getExamineRemindListWithCompletion(Callback<const QList<UQExamineRemindModel>&> success,
                                        OnError failure);
void saveExamineRemindWithProjectID(qint64 projectId, const QDateTime& remindTime,
                                    Callback<const UQExamineRemindModel&> success, OnError failure);
void modifyExamineRemindWithID(int remindId, const QDateTime& remindTime, bool isOpen, Action success,
                               OnError failure);
void deleteExamineRemindWithID(int remindId, Action success, OnError failure);

} // namespace UQMLRequest
