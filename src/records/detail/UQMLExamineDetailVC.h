/// The page of one medical examination.
#pragma once

#include "records/ExaminationPage.h"
#include "routes/RecordsRoutes.h"

class UQMLRemindTimeView;
class WebView;

/// One examination's description, with buttons to be reminded of it and to share it.
class UQMLExamineDetailVC : public ExaminationPage {
public:
    explicit UQMLExamineDetailVC(const routes::ExaminationDetail& route) : projectID(route.projectID) {}

    /// Escape closes the wheels for a reminder's time first.
    void goBack() override;

protected:
    void viewDidLoad() override;

private:
    void layoutDescription();
    void layoutButtons();
    void requestData();
    void onRemind();
    void saveRemindWithTime(const QDateTime& time);
    void onShare();

    const qint64 projectID;
    WebView* webView = nullptr;
    QPointer<UQMLRemindTimeView> timeView;
};
