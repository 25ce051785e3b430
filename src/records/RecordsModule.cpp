#include "records/RecordsModule.h"

void registerRecordsModule() {}
