#pragma once

#include <atomic>

/// Marks, for as long as it lives, work that goes on outside the main thread and the Clock: a request
/// on the wire, a picture being decoded, a web page loading. The test driver waits for all of it.
class PendingWork {
public:
    PendingWork() { ++living; }
    PendingWork(const PendingWork&) : PendingWork() {}
    PendingWork& operator=(const PendingWork&) = default;
    ~PendingWork() { --living; }

    static int count() { return living; }

private:
    static inline std::atomic<int> living = 0;
};
