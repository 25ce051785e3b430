#pragma once

#include <QJsonArray>
#include <QJsonValue>
#include <QString>

/// A banner of the welfare tab.
struct AwardBannerModel {
    QString cat_id;
    QString cat_title; ///< of the page that it opens
    QString cat_type;
    QString content;
    QString img_url;
    QJsonArray product_list;
    QString product_type;
    QString product_type_difference;
    QString show_type;
    QString wap_url;

    static AwardBannerModel from(const QJsonValue& json);
};

/// A task that is offered for a limited time.
struct AwardTimeTaskModel {
    enum class ActionType { None, OpenService, Invite, Claim, OpenWebPage };

    ActionType action_type = ActionType::None;
    int action_status = 0;
    QString task_id;
    QString task_type;
    QString task_name;
    QString task_title; ///< the second line, and the title of its web page
    QString web_url;
    QString native_id;

    static AwardTimeTaskModel from(const QJsonValue& json);

    bool isDone() const { return action_status != 0; }
};

/// The figures of the welfare tab's header.
struct WelfareWallet {
    QString score; ///< the user's points, as the server wrote them; "0" when missing
    qint64 balanceCents = 0;

    static WelfareWallet from(const QJsonValue& json);
};

/// One line of the welfare pop-up.
struct UQMywelfareModel {
    QString score_ratio;
    QString h_score;
    QString img_url;
    bool light = false; ///< the user has reached it

    static UQMywelfareModel from(const QJsonValue& json);
};
