#pragma once

void registerHomeCardPictures();
