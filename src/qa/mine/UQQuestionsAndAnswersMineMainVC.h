#pragma once

#include "routes/QaRoutes.h"
#include "ui/page/ZVSuperViewController.h"

class DeleteBar;
class PageScrollView;
class UQMyQuestionsView;
class UQQuestionsAndAnswersMyAskView;
class ZVSectionView;

/// "我的互助": the user's questions, which can be deleted together, and the answers that the user wrote.
class UQQuestionsAndAnswersMineMainVC : public ZVSuperViewController {
public:
    enum Tab { Questions = 0, Answers = 1 };

    explicit UQQuestionsAndAnswersMineMainVC(const routes::MyQuestions& = {}) {}

    /// The tab shown first.
    Tab uqQAMineType = Questions;

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewWillDisappear() override;

private:
    void actionClickSectionAt(int index);
    void switchVisit(const QString& code);
    void editClick();
    void setEditing(bool editing);
    void selectAllClick();
    void deleteClick();

    ZVSectionView* section_view = nullptr;
    PageScrollView* page_view = nullptr;
    UQMyQuestionsView* itemView = nullptr;
    UQQuestionsAndAnswersMyAskView* myAskView = nullptr;
    DeleteBar* delete_view = nullptr;
    Button* editButton = nullptr;
    bool loadItemView = false;
    bool loadMyAskView = false;
    qreal tabViewNomalHeigth = 0;
    QString currentIndex;
};
