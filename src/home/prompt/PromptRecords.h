#pragma once

#include "models/HomePageBannerItem.h"
#include "models/UQNetMangerModel.h"
#include "wifi/manager/UQNetMangerTool.h"

/// A prompt that the Wi-Fi manager has chosen for the home page.
struct NetStatusPrompt {
    NetPrompt type{};
    QString title;

    /// Reads the manager's {"type", "title"}.
    static NetStatusPrompt from(const QJsonObject& prompt);
};

/// What the prompt strip is given to say: the member that its kind names.
struct PromptDetails {
    UQNetMangerModel online;     ///< the online state that asks for a login or for following an account
    HomePageBannerItem activity; ///< the activity's banner
    NetStatusPrompt status;      ///< the Wi-Fi manager's prompt
};
