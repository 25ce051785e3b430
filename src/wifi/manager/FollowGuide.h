#pragma once

#include <QString>

/// Opens the web page that explains how to follow the hospital's public account.
void openFollowGuide(const QString& accountName);
