#pragma once

#include "models/UQQuestionModel.h"
#include "routes/MineRoutes.h"
#include "ui/lists/ZVViewWithPullRefresh.h"
#include "ui/page/ZVSuperViewController.h"

/// The common problems, by pages of ten.
class UQQuestionListView : public UQSuperTableView {
public:
    explicit UQQuestionListView(const Frame& frame);

    void firstLoad() { arrayData.reload(); }

private:
    void request(const PageLoad<UQQuestionModel>& page);
    void open(const UQQuestionModel& question);

    PagedList<UQQuestionModel> arrayData;
};

/// "在线客服": the question heading over the list of common problems.
class UQQuestionListViewController : public ZVSuperViewController {
protected:
    void viewDidLoad() override;

private:
    UQQuestionListView* questionListView = nullptr;
};

/// One common problem's answer, with the way on for a user whom it did not help.
class UQAnswerQuestionViewController : public ZVSuperViewController {
public:
    explicit UQAnswerQuestionViewController(const routes::HelpAnswer& route);

protected:
    void viewDidLoad() override;

private:
    routes::HelpAnswer uqquestionModel;
};
