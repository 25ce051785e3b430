#pragma once

#include "models/UQHomeFindAppHosCircleModel.h"
#include "platform/view/View.h"

/// The circle of the hospital nearby: its name, a ticker of its top posts and a grid of its tools. It
/// takes the height it needs.
class NearbyCircleView : public View {
public:
    using View::View;

    /// A record without a circle shows the way to the circles tab.
    void showCircle(const UQHomeFindAppHosCircleModel& circle);

    /// "全部服务" was tapped; the owner shows the circle again with `isShowMore`.
    Action showMore;

private:
    void addHeading(const QString& text);
    void layOutNoCircle();
    // These answer where they end.
    qreal addTopPosts(const QList<UQFindAppHosCircleItem>& posts, qreal top, const Action& openCircle);
    qreal addTools(const QList<UQServiceModel>& tools, qreal top);
    qreal addShowMore(qreal top);
};
