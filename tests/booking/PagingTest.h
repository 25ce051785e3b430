#pragma once

#include "support/app/PageTest.h"

class PagingTest : public PageTest {
protected:
    /// Drags the list up until it asks the path for more, and returns the page number; empty if it never
    /// does.
    QString pullUpFor(const QString& path)
    {
        const int asked = sandbox.count(path);
        for (int drags = 0; drags < 8; ++drags) {
            drag({187, 550}, {187, 150});
            if (sandbox.count(path) > asked)
                return sandbox.last(path)["pageNo"];
        }
        return {};
    }
};
