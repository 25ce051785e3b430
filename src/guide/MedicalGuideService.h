#pragma once

namespace MedicalGuideService {

/// Opens the guide of the hospital that the user is in, or else the list of their city's guides.
void checkHospitalLocaiton();

} // namespace MedicalGuideService
