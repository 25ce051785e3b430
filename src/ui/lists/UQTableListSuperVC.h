#pragma once

#include "ui/lists/PagedList.h"
#include "ui/page/ZVSuperViewController.h"

/// The base of list pages. One that loads by pages keeps its rows and its paging in a PagedList member,
/// which shows the empty prompt by itself; lists that take turns on one table share a ListBody.
class UQTableListSuperVC : public ZVSuperViewController {
protected:
    /// A list in `tableBackColor`.
    ListView* addTable(const Frame& frame = Screen::BelowNavBar)
    {
        auto* table = add<ListView>(frame);
        table->setBackgroundColor(tableBackColor);
        return table;
    }

    void showNoDataPrompt(View* host, const QString& text, std::optional<qreal> offset = {})
    {
        noDataPrompt.show(host, text, offset);
    }
    void removeNoDataPrompt() { noDataPrompt.remove(); }

    QColor tableBackColor = Qt::white;

private:
    NoDataPrompt noDataPrompt;
};
