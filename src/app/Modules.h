#pragma once

/// Makes every module known to the current runtime: its pictures, pages and services.
void registerModules();
