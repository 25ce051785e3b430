#pragma once

#include "platform/scroll/ListView.h"

/// A list that grows at its top: the rows in sight stay where they are.
class UITableViewPullLoadMore : public ListView {
public:
    explicit UITableViewPullLoadMore(const Frame& frame) : ListView(frame) {}

protected:
    void didReload() override
    {
        ListView::didReload();
        const qreal before = std::exchange(knownHeight, contentSize().height());
        if (before > 0 && knownHeight > before)
            shiftContent({0, knownHeight - before});
    }

private:
    qreal knownHeight = 0;
};
