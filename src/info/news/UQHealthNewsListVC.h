#pragma once

#include "Common/shell/News.h"
#include "routes/InfoRoutes.h"
#include "ui/page/ZVSuperViewController.h"

class UQHealthNewsListView;
class UQSegmentNewScrollView;

/// The health news, under the titles "推荐", "最新" and the server's hot keywords.
class UQHealthNewsListVC : public ZVSuperViewController {
public:
    /// `bottomInset` is what a tab bar covers.
    explicit UQHealthNewsListVC(const routes::HealthNews& route, qreal bottomInset = 0);

    /// Shows this title, or the first when there is none such; before there are titles, once they have come.
    void reFreshTag(const QString& keyword);

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewWillDisappear() override;

private:
    void layoutSegment();
    void requestKeywords();
    void showTitles(const QStringList& keywords);
    void didClick(int row);
    void searchBtnClick();

    bool countsVisits() const;
    void beginVisit();
    void endVisit();

    const QString clickFrom;
    const qreal bottomInset;
    QString selectedKeyword; ///< waits for the titles
    QStringList titles;
    bool keywordsFailed = false;
    QString currentTagId; ///< names the shown title in the statistics

    UQSegmentNewScrollView* segment = nullptr;
    UQHealthNewsListView* itemView = nullptr;
};

/// The news as the root of their tab, where other modules may ask for a title.
class NewsTabPage : public UQHealthNewsListVC, public shell::Provides<shell::News> {
public:
    NewsTabPage() : UQHealthNewsListVC({.clickFrom = "0"}, Screen::TabBarHeight) {}

    void setSelectedKeyword(const QString& tagName) override { reFreshTag(tagName); }
};
