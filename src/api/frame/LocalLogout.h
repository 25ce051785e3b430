#pragma once

namespace ComponentsFactory {

/// Ends the login on this phone and has the pages follow. The server is not told.
void logout();

} // namespace ComponentsFactory
