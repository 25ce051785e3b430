#pragma once

#include "ui/controls/MyInfoEntity.h"
#include "ui/page/ZVSuperViewController.h"

class ListView;

/// My center: who the user is, and the way to what is theirs. What must outlive the page is in LoginKeeper
/// and MyCenterFigures.
class UQMyCenterController : public ZVSuperViewController {
public:
    // Jumps for pages that have finished with a card or with points. Each asks for a login.
    /// Returns to the membership cards, or opens them.
    static void jumpMyScore();
    /// Opens the membership cards anew.
    static void jumpMyOrder();
    /// Returns to the points shop, or opens it.
    static void scoreBtnClick();

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewDidAppear() override;

private:
    void makeEntries();
    void layoutList();
    void layoutHeader();
    void showMyCards();

    QList<QList<MyInfoEntity>> sections;
    ListView* tableView = nullptr;
};
