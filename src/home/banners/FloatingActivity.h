#pragma once

#include "models/HomePageBannerItem.h"
#include "platform/controls/ImageView.h"

/// The small activity icon that floats over its superview and can be dragged about. Hidden while there is
/// no activity.
class FloatingActivity : public ImageView {
public:
    static constexpr qreal Side = 50;

    explicit FloatingActivity(const Frame& frame);

    /// Only the first call counts.
    void requestSuspendAct();

    bool wantsDrag(const Drag&) const override { return true; }
    void dragMoved(const Drag& drag) override;

private:
    void activitiesArrived(const QList<HomePageBannerItem>& activities);
    void suspendViewDidselect();

    HomePageBannerItem activity;
    bool hasAsked = false;
};
