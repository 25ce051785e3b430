#pragma once

#include "ui/lists/UQTableListSuperVC.h"

class Popup;

/// A page on which doses are punched. It follows the clock, as punch buttons open and close by the minute.
class DosePage : public UQTableListSuperVC {
protected:
    void viewDidLoad() override;
    void viewDidAppear() override;
    void viewWillDisappear() override;
    void viewDidDisappear() override { timer.stop(); }

    void signedFromCell(int doseId);

    virtual void minuteChanged() = 0;
    /// A dose was punched, on this page or on another.
    virtual void dosePunched(qint64 doseId) = 0;

    /// The pop-up that is open over this page; it goes when a page comes over this one.
    QPointer<Popup> sheet;

private:
    void timeChanged();
    void showReward();

    Timer timer;
    qint64 lastMinute = 0; ///< counted from 1970
};
