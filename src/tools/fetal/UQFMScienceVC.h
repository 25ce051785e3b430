#pragma once

#include "ui/page/ZVSuperViewController.h"

/// "胎动小科普": when and how to count, and what the numbers mean.
class UQFMScienceVC : public ZVSuperViewController {
public:
    struct Tip {
        QString title;
        QString content;
    };
    static const QList<Tip>& datas();

protected:
    void viewDidLoad() override;
};
