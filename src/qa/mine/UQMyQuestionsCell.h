#pragma once

#include "models/UQMyQuestionsModel.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"

/// One of the user's questions: its text, how many answers are new, when it was asked, its answers and
/// whether it is solved. While the list is edited, a mark at the left says whether it is chosen.
class UQMyQuestionsCell : public View {
public:
    explicit UQMyQuestionsCell(const Frame& frame);

    static qreal cellForHeigheOfMyQuestionsModel(const UQMyQuestionsModel& model, bool editing = false);
    void setModel(const UQMyQuestionsModel& model, bool editing = false, bool chosen = false);

private:
    ImageView* chosenMark;
    Label* titleLab;
    Label* answerLab;
    Label* timeLab;
    Label* answerNumberLab;
    View* line;
    Label* solveLab;
};
