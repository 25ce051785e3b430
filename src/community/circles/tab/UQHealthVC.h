/// The circles tab.
#pragma once

#include "community/circles/tab/UQHealthTitleView.h"
#include "models/UQMoreCircleModel.h"
#include "platform/core/LatestRequest.h"
#include "ui/page/ZVSuperViewController.h"

class ImageView;
class MomentSelectedView;

/// The circles tab. Under its bar and the strip of the user's circles it shows one page at a time: the feed,
/// one of those circles, or all circles.
class UQHealthVC : public ZVSuperViewController {
public:
    void updateStatusBar() override;

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewWillDisappear() override;

private:
    void layoutBar();
    void layoutContent();
    void showAvatar();

    Page* attach(Page* child);
    void displayContentController(Page* child);
    void showFeed();
    void replaceFeed();
    void didSelectCircle(const std::optional<UQCircleTypeModel>& circle);
    void didSelectSegment(UQHealthTitleView::Segment segment);

    void getMyCirleListData();
    void showCircles(const QList<UQCircleTypeModel>& circles);
    void userInfoChange();
    void loginStatusChanged();

    void leftBtnClick();
    void addAnswerBtnClick();
    void messageClick();
    void searchBtnClick();
    void cancelBtnClick();

    ImageView* avatarIv = nullptr;
    UQHealthTitleView* titleView = nullptr;
    MomentSelectedView* myMomentedSelectedView = nullptr;
    View* contentView = nullptr;
    Button* postButton = nullptr;
    QPointer<Page> recommendVC;
    /// The page of the circle that is selected in the strip.
    QPointer<Page> circlePage;
    QPointer<Page> moreCircle;
    QPointer<Page> searchVC;
    /// The latest request for the strip, the only one whose reply counts.
    LatestRequest stripRequest;
};
