#pragma once

#include "routes/QaRoutes.h"
#include "ui/page/ZVSuperViewController.h"

class UQQuestionsAndAnswersDetailView;

/// A question and its answers, titled "互助详情". Opened without an id it stays empty.
class UQQuestionsAndAnswersDetailVC : public ZVSuperViewController {
public:
    explicit UQQuestionsAndAnswersDetailVC(const routes::Question& route) : route(route)
    {
        analyticsName = "问答详情";
    }

    UQQuestionsAndAnswersDetailView* detailView = nullptr;

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewWillDisappear() override;

private:
    /// The statistics' code for the place that opened the page; none for places that are not counted.
    QString visitCode() const;
    void moreClick();

    const routes::Question route;
};
