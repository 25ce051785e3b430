#pragma once

#include "models/UQTalkingModel.h"
#include "routes/PostsRoutes.h"
#include "ui/lists/PagedList.h"
#include "ui/lists/UQTableListSuperVC.h"

class ListView;

/// Every topic, page by page; a topic opens its own page.
class UQTalkingVC : public UQTableListSuperVC {
public:
    explicit UQTalkingVC(const routes::AllTopics&) {}

protected:
    void viewDidLoad() override;

private:
    void request(const PageLoad<UQTalkingModel>& page);
    void openTopic(const UQTalkingModel& talking);

    PagedList<UQTalkingModel> topics;
    ListView* tableView = nullptr;
};
