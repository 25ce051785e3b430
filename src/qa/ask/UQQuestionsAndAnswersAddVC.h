#pragma once

#include "models/QuestionRecords.h"
#include "qa/ask/VerificationModel.h"
#include "routes/QaRoutes.h"
#include "ui/page/ZVSuperViewController.h"
#include "ui/pictures/ChosenPictures.h"

class Button;
class Label;
class PictureTray;
class TextView;
class UQRewardPanel;

/// Asks a question: the text, one tag, up to three pictures, anonymity and a reward in points. The pictures
/// are uploaded one after another, then the question is submitted with their addresses.
class UQQuestionsAndAnswersAddVC : public ZVSuperViewController {
public:
    explicit UQQuestionsAndAnswersAddVC(const routes::AskQuestion& route) : opened(route) {}

    static constexpr int MostPictures = 3;
    /// What a reward may be, in points.
    static const QList<int> xsScoreArra;

    /// Judges the length of the text; one too long is put back in front of the user. Publishing asks less:
    /// five characters, and no limit.
    VerificationModel verification();

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewWillDisappear() override;

private:
    void layoutTools(View* content, qreal top);
    void rquestTags();
    void tagBtnClick();
    void anonymousBtnClick();
    void requestMyScore(Action completion);
    void rewardBtnClick();
    void rewordBtnSelect(int score);
    void publicBtnClick();
    void requestInfo(const QStringList& addresses);
    /// A rewarded question whose answer was lost: it may be asked, and its points taken.
    void unconfirmed();

    const routes::AskQuestion opened;
    TextView* textView = nullptr;
    QList<UQQuestionsAndAnswersTagModel> tagsArray;
    int selectTag = -1;
    QString selectTagIdResult;
    Button* tagBtn = nullptr;
    Button* anonymousBtn = nullptr;
    bool isAnonymous = false;
    int curentScore = 0;
    int myscore = 0;
    bool loadMyScoreSuccess = false;
    Label* xsLabelPrompt = nullptr;
    Button* rewardBtn = nullptr;
    QPointer<UQRewardPanel> xsView;
    ChosenPictures arrayPic{{.limit = MostPictures, .order = ChosenPictures::OneAfterAnother}};
    PictureTray* picView = nullptr;
    bool publishing = false;
};
