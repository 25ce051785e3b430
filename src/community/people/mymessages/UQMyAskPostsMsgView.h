#pragma once

#include "models/UQReceivePostsMsgModel.h"
#include "ui/lists/PagedList.h"

/// The circle replies that the user has written, fifteen to a page.
class UQMyAskPostsMsgView : public View {
public:
    explicit UQMyAskPostsMsgView(const Frame& frame);

    void refreshView();
    bool hasData() const { return !arrayData.isEmpty(); }

private:
    ListView* m_tableView = nullptr;
    PagedList<UQReceivePostsMsgModel> arrayData;
};
