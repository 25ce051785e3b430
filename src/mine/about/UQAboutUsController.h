#pragma once

#include "ui/page/ZVSuperViewController.h"

/// "我的服务": the user's medical papers, each a web page behind the login.
class UQMyServiceController : public ZVSuperViewController {
protected:
    void viewDidLoad() override;
};

/// "关于我们": the application and its version.
class UQAboutUsController : public ZVSuperViewController {
protected:
    void viewDidLoad() override;
};

/// A second about page: the partners, the code to share and the legal notices, with the customer-service
/// actions.
class ZVserviceCnterViewController : public ZVSuperViewController {
public:
    enum Action { CallHotline = 2000, CopyQq = 2001 };

    void butProscc(int tag);

protected:
    void viewDidLoad() override;

private:
    void layoutView();
};
