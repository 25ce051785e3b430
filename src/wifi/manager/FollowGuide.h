#pragma once

#include <QString>

/// The web page that explains how to follow the hospital's public account.
QString followGuideAddress(const QString& accountName);
void openFollowGuide(const QString& accountName);
