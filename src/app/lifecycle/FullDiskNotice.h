#pragma once

#include <QObject>

/// Tells the user, once a run, that the device is too full to keep a login past this run.
class FullDiskNotice : public QObject {
public:
    FullDiskNotice();

private:
    void loginNotKept();

    bool hasTold = false;
};
