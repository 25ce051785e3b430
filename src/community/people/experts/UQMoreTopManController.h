#pragma once

#include "routes/PeopleRoutes.h"
#include "ui/page/ZVSuperViewController.h"

class ExpertsList;

/// "达人排行榜", the experts of one range with their ranks and beans; or "关注的人", the people whom a
/// user follows, page by page, where unfollowing takes the row away.
class UQMoreTopManController : public ZVSuperViewController {
public:
    explicit UQMoreTopManController(const routes::Experts& route = {});

    /// As one tab of several: without a bar of its own. Set before it loads.
    void setEmbedded() { isEmbedded = true; }

protected:
    void viewDidLoad() override;

private:
    bool isMyWatch() const { return !followedBy.isEmpty(); }

    int rangeType;
    QString followedBy;
    Callback<const UQTopManModel&> didWatch;
    bool isEmbedded = false;
    ExpertsList* list = nullptr;
};
