#pragma once

#include <QFont>

/// The application's typeface, at a size in logical points.
QFont systemFont(qreal size);
QFont boldFont(qreal size);

/// Reading the desktop's font configuration takes longer than anything else before the first frame, whose
/// first text needs it. This reads it on another thread meanwhile. To be called before the QApplication, once
/// the process is sure to show a window: its end waits for the reading.
void readFontConfigurationAhead();
/// Waits for that reading to end, so that the first text does not read the configuration a second time.
void awaitFontConfiguration();
