#pragma once

/// Puts the five tabs into the window and starts what goes with them. To be called once in a run.
void buildMainInterface();
