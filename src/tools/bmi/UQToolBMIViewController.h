#pragma once

#include "routes/ToolsRoutes.h"
#include "tools/bmi/UQToolBMICollectionView.h"
#include "ui/page/ZVSuperViewController.h"

class ImageView;

/// "体重指数BMI": a height and a weight picked on two rulers, and what the index says of them.
/// Nothing is sent or kept.
class UQToolBMIViewController : public ZVSuperViewController, private UQToolBMICollectionViewDelegate {
public:
    static constexpr int HeightItems = 97;
    static constexpr int WeightItems = 122;
    static constexpr int Fillers = 3; ///< blank items at each end, so that the end values reach the middle

    struct Level {
        QString tips;
        QColor color;
        QString picture;
        QString article; ///< the encyclopedia's article id; none for a normal weight
        QString articleTitle;
    };
    static const Level& levelOf(double bmi);
    static double bmiOf(int heightRow, int weightRow);

    explicit UQToolBMIViewController(const routes::Bmi&) {}

protected:
    void viewDidLoad() override;

private:
    int numberOfItemsInBMICollectionView(const UQToolBMICollectionView& view) override;
    QString bmiCollectionView(const UQToolBMICollectionView& view, int row) override;
    void bmiCollectionViewDidChangedCenter(const UQToolBMICollectionView& view, int row) override;

    void setupUI();
    void reloadData();
    void onTouch();

    UQToolBMICollectionView* heightCollectionView = nullptr;
    UQToolBMICollectionView* weightCollectionView = nullptr;
    ImageView* bodyImageView = nullptr;
    Label* bmiNumberLabel = nullptr;
    Label* tipsLabel = nullptr;
    View* bottomView = nullptr;
    Button* wikiButton = nullptr;
};
