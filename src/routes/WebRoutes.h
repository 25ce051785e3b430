#pragma once

#include "routes/Routes.h"

namespace routes {

/// How a payment on the bank's web page has ended.
enum class BankPayment { Paid = 1, ReachedResultPage = 12 };

/// ZVWebViewController: a web page with the bridge.
struct Web {
    /// Loaded as it is given.
    QString url;
    /// Shown in the bar.
    QString title;
    bool needHideShare = false;
    /// The title for a share, where the page gives none.
    QString cat_title;
    /// The share button waits until this picture has been fetched.
    QString image_url;
    QString content;

    /// Runs just before the page builds its contents.
    Action delayBlock;
    /// For advertisements: the page has moved on to the application store.
    Action jumpAppstore;
    /// For a page that stands by itself, with nothing to return to: puts "关闭" into the bar, and runs
    /// wherever the page would close.
    Action closeEvent;
    /// The id of a health record that the page has created.
    Callback<const QString&> createHealthRecordSucBlock;
    Callback<BankPayment> cmbPlayBlock;
};

} // namespace routes
