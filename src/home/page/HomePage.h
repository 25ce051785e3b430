#pragma once

/// Registers the root of the home tab and its pictures.
void registerHomePage();
