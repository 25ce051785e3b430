#pragma once

#include <QFont>

/// The application's typeface, at a size in logical points.
QFont systemFont(qreal size);
QFont boldFont(qreal size);

/// Reading the desktop's font configuration takes longer than anything else before the first frame, whose
/// first text needs it. This reads it on another thread meanwhile. To be called once the process is sure to
/// show a window, and only after its QApplication is made: making one sets the process's locale, which the
/// reading uses, and the C library's locale may not change while another thread reads it.
void readFontConfigurationAhead();
/// Waits for that reading to end, so that the first text does not read the configuration a second time.
void awaitFontConfiguration();
