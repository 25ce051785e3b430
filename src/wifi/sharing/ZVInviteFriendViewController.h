#pragma once

#include "models/SharePhoneModel.h"
#include "ui/page/ZVSuperViewController.h"

class ListView;
class TextField;

/// An in-patient lets one more phone use the speed service.
class ZVInviteFriendViewController : public ZVSuperViewController {
public:
    /// Whether the number belongs to a range of one of the mainland carriers. Adding a number does not ask
    /// this, as the carriers keep opening new ranges.
    static bool isMobileNumber(const QString& text);

protected:
    void viewDidLoad() override;

private:
    void layoutTexts(View& content);
    void layoutTableView(View& content);
    void layoutForm(View& content);
    void updateContentLabel2(qsizetype count);
    void updateAddButton();

    void speedBillUserListRequest();
    void speedBillAddUserRequest();
    void speedBillDelUserRequest(const QString& phone);
    Action changeAnswered(const QString& message, Action changed = {});
    OnError changeFailed(const QString& message);

    Label* my_contentLabel2 = nullptr;
    ListView* m_tableView = nullptr;
    TextField* phoneTextField = nullptr;
    Button* my_Nextbut = nullptr;
    QList<SharePhoneModel> arrayData;
};
