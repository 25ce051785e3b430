#pragma once

#include "share/Sharing.h"
#include "ui/page/ZVSuperViewController.h"

/// Invites friends to download the application, through WeChat or by a QR code.
class ZVShareViewController : public ZVSuperViewController {
protected:
    void viewDidLoad() override;

private:
    void addTarget(qreal centerX, const QString& picture, const QString& title,
                   void (*send)(const Sharing::WebPage&));
    void addCodePanel();
};
