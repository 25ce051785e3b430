#pragma once

#include "models/UQHuzhuTopModel.h"
#include "platform/view/View.h"

class Label;
class UQHomeCommonTopView;

/// "健康互助王": what the user gave and gained in mutual help today, with the badge that claims the
/// reward.
class UQAnsweredKingCell : public View {
public:
    static constexpr qreal Height = 270;
    static qreal getCellHeight(const UQHuzhuTopModel& model) { return model.display ? Height : 0; }

    explicit UQAnsweredKingCell(const Frame& frame);

    /// None hides the card and shows zeros.
    void setModel(const std::optional<UQHuzhuTopModel>& model);
    /// A number before its unit, the number larger.
    static void setTitle(const QString& text, Label* label);

private:
    void addBox(qreal top, const QString& caption, const QStringList& pictures, bool isAchievements);
    void receiveAwardClick();
    void viewClick();

    std::optional<UQHuzhuTopModel> model;
    UQHomeCommonTopView* topView = nullptr;
    QList<Label*> arrayLabel;
};
