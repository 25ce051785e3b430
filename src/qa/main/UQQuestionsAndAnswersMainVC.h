#pragma once

#include "models/QuestionRecords.h"
#include "models/UQMySelectDnaModel.h"
#include "routes/QaRoutes.h"
#include "ui/page/ZVSuperViewController.h"

class QaTagMask;
class UQQuestionsAndAnswersMainView;
class UQSegmentNewScrollView;
class UQZXFilterView;

/// All questions: the four fixed lists and the tags that the user has chosen, under a scrolling bar.
class UQQuestionsAndAnswersMainVC : public ZVSuperViewController {
public:
    /// Where the chosen tags are kept.
    static inline const QString ChosenTagsKey = "kUqQZTags";

    explicit UQQuestionsAndAnswersMainVC(const routes::Questions& route);

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewWillDisappear() override;
    void reLoadView() override;

private:
    void requestTags();
    void loadTags(const QList<UQQuestionsAndAnswersTagModel>& tags);
    void tagsFailed(const RequestError& error);
    void loadSelectFilterArray();
    void showTitles();
    void didClick(int row);
    void showFilter();
    void filterChosen(const QList<UQMySelectDnaModel>& chosen);
    void filterClosed();
    void loadQaTagMasklayer();
    void qaTagMasklayerViewClick();
    void reloadDataFresh();
    void searchBtnClick();
    void rightBtnClick();

    bool countsVisits() const;
    void beginVisit();
    void endVisit();

    const QString clickFrom;
    QList<UQMySelectDnaModel> filterArray;       ///< every tag
    QList<UQMySelectDnaModel> filterSelectArray; ///< the tabs, in bar order
    QString currentTagId;
    bool hasLoaded = false;
    bool hasRunFirstJump = false;

    UQSegmentNewScrollView* segment = nullptr;
    UQQuestionsAndAnswersMainView* mainView = nullptr;
    QPointer<QaTagMask> qaTagMasklayerView;
    UQZXFilterView* uqFilterView = nullptr;
};
