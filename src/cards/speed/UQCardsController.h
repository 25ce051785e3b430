#pragma once

#include "ui/lists/PagedList.h"
#include "ui/lists/UQTableListSuperVC.h"

#include <QJsonObject>

/// The user's bought speed-up cards that wait to be used; each is used from its row.
class UQCardsController : public UQTableListSuperVC {
protected:
    void viewDidLoad() override;

private:
    void request(const PageLoad<QJsonObject>& page);
    void use(const QJsonObject& card);

    PagedList<QJsonObject> cards;
    ListView* tableView = nullptr;
};
