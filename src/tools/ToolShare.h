#pragma once

#include "platform/pictures/Picture.h"

/// The health tools all invite friends to the same download page.
namespace ToolShare {

/// What a tool page's share button shows.
Picture glyph();
/// Opens the share sheet over the window.
void share();

} // namespace ToolShare
