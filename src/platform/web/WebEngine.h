#pragma once

/// The engine behind web views. It starts when the first page is loaded, and keeps cookies and its cache
/// in memory for one run.
namespace WebEngine {

/// To be called before the QApplication is made.
void prepareProcess();

/// Does not start the engine.
void clearCache();

} // namespace WebEngine
