#pragma once

/// Registers the pictures and pages of the points mall.
void registerMallModule();
