#pragma once

#include "routes/AccountRoutes.h"
#include "ui/page/ZVSuperViewController.h"

class TextField;

class UQEditNickNameController : public ZVSuperViewController {
public:
    explicit UQEditNickNameController(const routes::EditNickname& opener) : nickName(opener.nickName) {}

protected:
    void viewDidLoad() override;
    void viewDidAppear() override;

private:
    void saveNickName();

    const QString nickName;
    TextField* nickTextField = nullptr;
};
