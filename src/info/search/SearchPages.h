#pragma once

void registerSearchPages();
