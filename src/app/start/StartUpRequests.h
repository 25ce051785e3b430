#pragma once

/// What the application tells and asks the server as it starts. Nobody waits, and failures are ignored.
namespace StartUpRequests {

/// Sent while the launch picture shows.
void sendFirstWave(bool hasSplash);
/// Sent once the main interface stands and the network state is known.
void sendSecondWave();

void startAddUserLogAndUploadDeviceInfoRequest();

/// The second wave has been sent.
bool authorizeComplete();

} // namespace StartUpRequests
