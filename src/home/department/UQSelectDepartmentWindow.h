#pragma once

#include "models/UQDeptModel.h"
#include "platform/view/View.h"

class Button;

/// Covers the main interface on a first run and asks which department to follow, for six seconds.
/// Its opener keeps it in a QPointer. However it ends, it then starts location and push and lets the home
/// page show a pop-up that was held back.
class UQSelectDepartmentWindow : public View {
public:
    /// The user-defaults entry that is set once the window has been shown.
    static constexpr auto DidDisplayKey = "kUQSelectDepartmentWindowDidDisplay";

    static bool needShowWindow();
    /// On the first run, and later whenever no department is followed.
    static bool isDue();
    static bool isShowing();
    /// Shows the window and has it fetch its departments.
    static UQSelectDepartmentWindow* present();

    /// For the full list of departments, when it is left without a choice.
    void showAgain();
    /// For that list, when a choice was made there: takes the window away without its closing steps.
    void close();

    /// A department has been chosen here and stored.
    Action didselectBlock;
    /// Opens the full list; the window then steps aside.
    Action didselectOtherBlock;
    /// The window is gone, in whatever way: the moment to drop the pointer. Runs before the closing steps.
    Action didClose;

    bool handleEscape() override;

private:
    UQSelectDepartmentWindow();

    void requestList();
    void listArrived(const QList<UQDeptModel>& departments);
    void layoutUI(const QList<UQDeptModel>& departments);
    void addDepartmentButton(View* parent, const UQDeptModel& department, qreal top);
    void timeFireMethod();
    void choose(const UQDeptModel& department);
    void otherClick();
    void jumpClick();
    void finish();

    Button* jumpBtn;
    Timer time;
    Timer steppingAside;
    int timeCount = 5;
    bool isClosed = false;
};
