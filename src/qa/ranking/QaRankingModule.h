#pragma once

void registerQaRankingModule();
