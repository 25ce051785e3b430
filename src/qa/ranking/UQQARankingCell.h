#pragma once

#include <QJsonValue>
#include <QString>

#include "platform/view/View.h"

class ImageView;
class Label;

/// An answerer of the questions' ranking.
struct UQQARankingModel {
    int sort = 0; ///< the place, as the server gives it
    QString user_id;
    QString nick_name;
    QString user_img_url;
    QString yes_count;   ///< likes received
    QString caina_count; ///< answers adopted

    static UQQARankingModel from(const QJsonValue& json);
};

/// An answerer's row: avatar, name, adopted answers and likes, with a crown for the first three.
class UQQARankingCell : public View {
public:
    static constexpr qreal Height = 56;

    explicit UQQARankingCell(const Frame& frame);

    void setModel(const UQQARankingModel& model);
    void setRow(int row);

private:
    ImageView* const avatarImagevew;
    Label* const nickLabel;
    Label* const hasContentLabel;
    ImageView* const rankIv;
};
