#pragma once

#include "platform/scroll/ScrollView.h"

/// Pull down to refresh. A ListBody has one of its own; on any other scroll view:
///
///     refreshHeader = addRefreshHeader(m_tableView, {this, &UQHomeView::pullDownRefresh});
///     ...
///     refreshHeader->stopPullToRefreshAnimation(); // when the request has ended, well or badly
class RefreshHeader : public View {
public:
    enum class State { Pull, Release, Loading };

    /// The user let go far enough; the header is loading already.
    Action onRefresh;
    Action onPullStart;
    Action onPulling;
    /// Every release while not loading, with whether it refreshes.
    Callback<bool> onPullEnd;

    State state() const { return current; }
    bool isLoading() const { return current == State::Loading; }

    /// Shows the header loading, without calling onRefresh.
    void startPullToRefreshAnimation();
    /// The same, and calls onRefresh.
    void beginRefreshing();
    /// Both do nothing unless the header is loading.
    void stopPullToRefreshAnimation();
    void stopPullToRefreshNoAnimation();
    /// A header that is not shown does not answer to pulls.
    void setShowPullToRefresh(bool shows);
    /// The list has been loaded; for the looks that tell when.
    virtual void setCurrentDate() {}

protected:
    /// The header reaches this far above the content, in its background colour.
    static constexpr qreal BackdropHeight = 195;

    struct Metrics {
        qreal height;    ///< in sight while loading
        qreal threshold; ///< the pull that refreshes
        Duration linger; ///< how long it stays after loading has ended
    };

    /// The frame gives the width.
    RefreshHeader(const Frame& frame, ScrollView* scrollView, Metrics metrics);

    virtual void showState(State state) = 0;
    virtual void showPull(qreal /*distance*/) {}

private:
    qreal pull() const;
    void follow();
    void released();
    void setState(State state);

    ScrollView& scrollView;
    const Metrics metrics;
    State current = State::Pull;
    bool active = true;
    Animation leaving;
};

enum class RefreshLook {
    None,
    Ring,      ///< ZVPullToRefreshView
    ShortRing, ///< UQRefreshHeader
    Arrow,     ///< LKPullRefreshView
};

/// A scroll view has one header: a second call gives back the one it has, in its first look, with the new
/// action, and shown or not as `look` says.
RefreshHeader* addRefreshHeader(ScrollView* scrollView, Action onRefresh,
                                RefreshLook look = RefreshLook::Ring);
