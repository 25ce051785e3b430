#pragma once

#include "models/UQGHBookingModel.h"
#include "platform/core/NotificationCenter.h"
#include "routes/BookingRoutes.h"
#include "ui/lists/ZVViewWithPullRefresh.h"
#include "ui/page/ZVSuperViewController.h"

// The three pages of UQGHBookingVC.

/// A tab's contents have scrolled to this offset; the header above them follows.
inline constexpr Notification<qreal> ScrollViewDidMove{"scrollViewDidMove"};
inline constexpr qreal DoctorTabsHeaderHeight = 150;

/// A page that lies under the tabs, and so has no top bar.
class DoctorTabPage : public ZVSuperViewController {
protected:
    void viewDidLoad() override;
};

/// The introduction, with sample texts.
class UQGHTimeSelectVC : public DoctorTabPage {
public:
    void scrollViewByPageControlPage(int page);

protected:
    void viewDidLoad() override;

private:
    /// Returns the section's bottom.
    qreal addSection(qreal top, const QString& heading, const QString& text);

    ScrollView* scrollView = nullptr;
};

/// Four placeholder days.
class UQGHBookingListView : public ZVViewWithPullRefresh {
public:
    explicit UQGHBookingListView(const Frame& frame);

private:
    const QList<UQGHBookingModel> arrayData;
};

class UQGHBookingListVC : public DoctorTabPage {
protected:
    void viewDidLoad() override;
};

/// The way to the reviews of a department's doctors.
class UQGHExperienceVC : public DoctorTabPage {
public:
    explicit UQGHExperienceVC(const routes::DepartmentDoctors& department) : department(department) {}

protected:
    void viewDidLoad() override;

private:
    const routes::DepartmentDoctors department;
};
