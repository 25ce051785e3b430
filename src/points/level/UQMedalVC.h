#pragma once

#include "models/UQMedalDetail.h"
#include "platform/controls/ImageView.h"
#include "routes/PointsRoutes.h"
#include "ui/page/ZVSuperViewController.h"

/// A medal not yet earned shows faded, so that its picture still says what it is for.
inline constexpr qreal UnearnedMedalAlpha = 0.3;

/// One achievement medal: its picture, its name, what earns it, and whether the user owns it.
class UQMedalVC : public ZVSuperViewController {
public:
    explicit UQMedalVC(const routes::Medal& route) : medalId(route.medalId) {}

protected:
    void viewDidLoad() override;

private:
    void requestForInfo();
    void initView(const UQMedalDetail& medal);
    View* addBox(qreal top, const QString& caption, Label** text);

    QString medalId;
    View* content = nullptr;
    ImageView* icon = nullptr;
    Label* nameLabel = nullptr;
    Label* desLabel = nullptr;
    Label* statusLabel = nullptr;
    View* rewardView = nullptr;
    View* desView = nullptr;
};
