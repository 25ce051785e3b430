#pragma once

#include <QJsonValue>

/// Opens, on the main stack, the screen that a page's message names by its "native_id". An unknown number
/// opens nothing.
void openNativeScreen(const QJsonValue& message);
