#pragma once

#include "routes/CirclesRoutes.h"
#include "ui/page/ZVSuperViewController.h"

class UQSegmentView;

/// The posts and the circles that match a word, on two tabs; the posts come first.
class UQCircleSearchGroupVC : public ZVSuperViewController {
public:
    explicit UQCircleSearchGroupVC(const routes::CircleSearchResults& route) : key(route.key) {}

protected:
    void viewDidLoad() override;

private:
    void show(int tab);

    const QString key;
    UQSegmentView* tabs = nullptr;
    Page* tieZiVC = nullptr;
    Page* circleVC = nullptr;
};
