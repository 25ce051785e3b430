#pragma once

#include <QFunctionPointer>

/// Parts of the platform that are built as libraries of their own and loaded on first use, so that a start
/// which needs none of them does not wait for their libraries: the web engine ("web"), and the camera and
/// sound ("media"). They are found in `../lib/quorin/` beside the program's own folder.
namespace Modules {

/// The module's function of that name, loading the module first. Null, with a critical message, when the
/// module or the function is missing.
QFunctionPointer function(const char* module, const char* name);

/// Whether the module has been loaded by this process.
bool isLoaded(const char* module);

} // namespace Modules
