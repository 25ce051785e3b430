#pragma once

#include "models/QuestionRecords.h"
#include "routes/QaRoutes.h"
#include "ui/lists/UQTableListSuperVC.h"

/// "今日推荐": today's questions that offer points and wait for an answer.
class UQQACommentVC : public UQTableListSuperVC {
public:
    explicit UQQACommentVC(const routes::TodaysQuestions& = {}) {}

protected:
    void viewDidLoad() override;

private:
    PagedList<UQQAHotModel> datasource;
};
