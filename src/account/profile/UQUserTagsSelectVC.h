#pragma once

#include "account/profile/ProfilePage.h"
#include "models/UQCategoryTagsModel.h"

class ChoiceButton;
class TextField;

/// After the first login: avatar, nickname, gender and up to ten interests.
class UQUserTagsSelectVC : public ProfilePage {
public:
    /// The login pages below have done their work, so every way out passes them by.
    void goBack() override;
    bool allowsBackGesture() const override { return false; }

protected:
    void viewDidLoad() override;
    void reLoadView() override { requestTag(); }

private:
    enum class Sex { NotChosen = 0, Man = 1, Woman = 2 };

    void requestTag();
    void layoutView(const QList<UQCategoryTagsModel>& tags);
    void layoutNickname(View& content);
    void layoutSex(View& content);
    qreal layoutTags(View& content);

    void chooseSex(Sex sex);
    void toggleTag(ChoiceButton& button);
    QStringList chosenTagIds() const;
    void requestRandNickName();
    void saveAllInfo();
    void saveNickName(const QString& nickname);

    QString ordNickName;
    QList<UQCategoryTagsModel> tagsArray;
    QList<ChoiceButton*> btnArray;
    std::map<Sex, ChoiceButton*> sexButtons;
    Sex selectSexRow = Sex::NotChosen;
    TextField* nickTextField = nullptr;
};
