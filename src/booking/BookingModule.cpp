#include "booking/BookingModule.h"

void registerBookingModule() {}
