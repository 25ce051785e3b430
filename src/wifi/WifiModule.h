#pragma once

/// Registers the pictures, pages and services of this module.
void registerWifiModule();
