#include "app/ZVAppDelegate.h"

#include "app/network/NetworkStatus.h"
#include "app/start/MainInterface.h"
#include "app/start/StartUpRequests.h"
#include "platform/core/Clock.h"

struct ZVAppDelegate::Collaborators {
    NetworkStatus network;
};

ZVAppDelegate::ZVAppDelegate() : parts(std::make_unique<Collaborators>()) {}

ZVAppDelegate::~ZVAppDelegate() = default;

void ZVAppDelegate::didFinishLaunching(const QString&)
{
    StartUpRequests::sendFirstWave(false);
    Clock::after(1s, {this, buildMainInterface});
}

void ZVAppDelegate::openURL(const QString&) {}
