#pragma once

#include "ui/page/ZVSuperViewController.h"

class FqaTopView;
class UQMoreTopManController;

/// The experts of this week and of this month under two tabs, with the user's own beans of both.
class UQTopManGroupVC : public ZVSuperViewController {
public:
    /// The beans line, with the two numbers standing out.
    static QList<Label::Piece> beansLine(const QString& week, const QString& month);

protected:
    void viewDidLoad() override;

private:
    void switchRange(int index);
    void loadDouDouInfo();
    UQMoreTopManController* displayContentController(UQMoreTopManController* list);

    FqaTopView* tabs = nullptr;
    Label* otherDouDouLabel = nullptr;
    View* containerView = nullptr;
    UQMoreTopManController* weekRange = nullptr;
    UQMoreTopManController* monthRange = nullptr;
};

/// "排行榜规则": how the rankings are made.
class UQTopManRuleVC : public ZVSuperViewController {
protected:
    void viewDidLoad() override;
};
