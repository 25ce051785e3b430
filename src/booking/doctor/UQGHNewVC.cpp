#include "booking/doctor/UQGHNewVC.h"

#include "booking/doctor/UQGHNewView.h"
#include "platform/clients/Analytics.h"

namespace {
/// By segment.
const QStringList segmentPageNames{"医生简介", "医生微站", "就诊经验"};
} // namespace

void UQGHNewVC::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    analyticsName = "医生微站";
    statusBarStyle = StatusBarStyle::Light;
    setCurrentTitle(doctor.name);

    ghNewView = add<UQGHNewView>(Screen::Bounds, doctor);
    ghNewView->didScrollViewMoving = {this, &UQGHNewVC::placeBackButton};
    ghNewView->didChangeSegment = {this, [this] {
                                       statisticsEnd();
                                       statisticsStart();
                                   }};
    backButtonFrame = leftButton->frame();
    addSubview(leftButton);
    navgationView->hide();
    placeBackButton();
}

void UQGHNewVC::viewWillAppear()
{
    ghNewView->request();
    statisticsStart();
    ZVSuperViewController::viewWillAppear();
}

void UQGHNewVC::viewWillDisappear()
{
    statisticsEnd();
    ZVSuperViewController::viewWillDisappear();
}

void UQGHNewVC::placeBackButton()
{
    // On the floating bar it makes room for the first segment.
    const bool isOnBar = ghNewView->isBarFloating();
    leftButton->setPicture(isOnBar ? "back" : "whiteback");
    leftButton->setFrame(isOnBar ? backButtonFrame.translated(-4, 6).adjusted(0, 0, -14, 0)
                                 : backButtonFrame);
}

void UQGHNewVC::statisticsStart()
{
    Analytics::beginPage(segmentPageNames.value(int(ghNewView->segment())));
}

void UQGHNewVC::statisticsEnd()
{
    for (const QString& name : segmentPageNames)
        Analytics::endPage(name);
}
