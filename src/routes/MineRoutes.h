#pragma once

#include "routes/Routes.h"

namespace routes {

/// UQMyCenterController.
struct MyCenter {};

/// UQSetVC.
struct Settings {};

/// ZVFavoriteViewController.
struct Favourites {};

/// UQMyServiceController.
struct MyServices {};

/// UQAboutUsController.
struct AboutUs {};

/// UQMyMessageVC: the root of the messages tab.
struct MessagesTab {};

/// UQNotificationListVC.
struct Notices {
    enum class Kind { System = 0, Welfare = 1 };

    Kind kind = Kind::System;
};

/// UQPushNewsListVC: the health news that were pushed to the user.
struct PushedNews {};

/// UQPushGoodsVC: the points mall's offers.
struct PushedOffers {};

/// UQPushSetVC.
struct PushSettings {};

/// ZVproposeViewController.
struct Feedback {};

/// UQQuestionListViewController: the common problems, with their answers.
struct HelpQuestions {};

/// UQAnswerQuestionViewController: one common problem's answer.
struct HelpAnswer {
    QString questionId;
    QString question;
    QString answer;
};

/// UQMoreQuestionViewController: a report on a common problem whose answer did not help.
struct HelpReport {
    QString questionId;
    QString question;
};

/// ZVserviceCnterViewController: the partners and the sharing code.
struct ServiceCentre {};

/// ZVMssageViewController: the push messages kept for the user.
struct PushHistory {};

} // namespace routes
