#pragma once

#include "routes/PeopleRoutes.h"
#include "ui/page/ZVSuperViewController.h"

class TextView;

/// Edits the user's one-line signature.
class UQEditNameVC : public ZVSuperViewController {
public:
    explicit UQEditNameVC(const routes::EditSignature& route);

protected:
    void viewDidLoad() override;

private:
    void textViewDidChange(const QString& text);
    void setSaveEnabled(bool enabled);
    void post();
    void uploadUserDes();

    QString des;
    Callback<const QString&> didSaveUserDes;
    QString accepted;
    TextView* textView = nullptr;
    Label* placerLabel = nullptr;
    Label* countDownLabel = nullptr;
    Button* saveButton = nullptr;
};
