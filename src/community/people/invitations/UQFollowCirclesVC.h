#pragma once

#include "models/UQFollowCirclesModel.h"
#include "ui/lists/UQTableListSuperVC.h"

class ImageView;

/// "邀您关注": the posts that the user has been invited to follow, ten to a page.
class UQFollowCirclesVC : public UQTableListSuperVC {
protected:
    void viewDidLoad() override;

private:
    ListView* m_tableView = nullptr;
    PagedList<UQFollowCirclesModel> uqDataSource;
};

/// One invitation: the author, the post's words, its time and its circle.
class UQFollowCirclesCell : public View {
public:
    static qreal getCellHeight(const UQFollowCirclesModel& invitation);

    explicit UQFollowCirclesCell(const Frame& frame);

    void updateData(const UQFollowCirclesModel& invitation);

private:
    View* const backView;
    ImageView* const iv;
    Label* const nickLabel;
    Label* const contentLabel;
    Label* const timeLabel;
    Label* const circleLabel;
};
