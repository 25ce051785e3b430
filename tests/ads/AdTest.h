#pragma once

#include "ads/UQAdvModelTool.h"
#include "routes/WebRoutes.h"
#include "support/app/PageTest.h"

/// An empty page to show advertisements on. Web pages are noted, not loaded.
class AdTest : public PageTest {
protected:
    void didLaunch() override;

    /// An entry whose id is its partner's code, with impression and click addresses.
    UQAdvModel entry(AdPartner partner, const QString& seat = "seat-1") const;
    /// Forgets the last walk and its requests, and shows on the page what the entries yield.
    void walk(AdKind kind, const QList<UQAdvModel>& entries);

    /// The operator's log, sorted, as "entry id:statistic".
    QStringList logs() const;
    /// The tracker's paths that were requested, sorted, as "who/event".
    QStringList pings() const;
    QString tracker(const QString& path) const { return sandbox.otherAddress() + "/track/" + path; }

    Page* page = nullptr;
    std::unique_ptr<UQAdvModelTool> tool;
    QPointer<View> shownView;
    AdEntryPtr shownEntry;
    int emptyWalks = 0;
    QList<routes::Web> webPages;
};
