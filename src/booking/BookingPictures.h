#pragma once

void registerBookingPictures();
