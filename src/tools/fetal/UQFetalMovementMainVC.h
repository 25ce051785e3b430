#pragma once

#include "models/FetalMovementRecords.h"
#include "platform/core/Clock.h"
#include "routes/ToolsRoutes.h"
#include "ui/page/ZVSuperViewController.h"

class Button;
class FMCornerView;
class ImageView;
class ScrollView;

/// "数胎动": one hour of counting the baby's movements, at most one every five minutes.
///
/// The hour goes by the clock, so it runs on while the page is covered or the application is in the
/// background; the page catches up whenever it is shown again. Only a complete hour reaches the server; one
/// that it did not accept is kept in the profile and sent again later.
class UQFetalMovementMainVC : public ZVSuperViewController {
public:
    static constexpr int CountingSeconds = 3600;
    static constexpr int RepeatWindow = 300; ///< movements closer than this to the last counted one

    explicit UQFetalMovementMainVC(const routes::FetalMovement&) {}

    /// The seconds left of the hour: 0 when it is over or nothing is being counted.
    int countDown() const { return secondsLeft; }
    qsizetype counted() const { return records.size(); }

protected:
    void viewDidLoad() override;
    void viewDidAppear() override;
    void viewDidDisappear() override;
    void goBack() override;

private:
    void setupUI();
    void addBottomEntries(View* content, qreal top);

    void onStart();
    void startCountDownTimer();
    void invalidCountDownTimer() { timer.stop(); }
    void onCountDownTimer();
    void followClock();
    void onTouch();
    void reloadData();

    void onClose();
    void closeCount();
    void confirmEnd(const QString& message, Action ended);
    void uploadRecord();

    void onRemind();
    void showRemindView();
    void modifyRemindData(const UQFMRemindModel& edited);
    void openMothersCircle();

    std::optional<QDateTime> startDate;
    QString countingUser; ///< whose hour it is: the server knows the user from the request
    int secondsLeft = 0;
    QList<int> records; ///< the seconds left at each counted movement
    bool isUploadRecord = false;
    bool isUploading = false;
    bool triedUpload = false;
    std::optional<UQFMRemindModel> remindModel;
    Timer timer;
    Timer showTipsTimer;
    Timer touchFeedback;

    ScrollView* scrollView = nullptr;
    Label* frequencyLabel = nullptr;
    Label* timeLabel = nullptr;
    FMCornerView* cornerView = nullptr;
    Button* startButton = nullptr;
    Button* touchButton = nullptr;
    Button* closeButton = nullptr;
    Label* promptLabel = nullptr;
    ImageView* promptImageView = nullptr;
    View* endContentView = nullptr;
    Label* endTimesLabel = nullptr;
    View* endPromptView = nullptr;
};
