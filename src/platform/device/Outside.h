#pragma once

#include <QList>
#include <QUrl>

/// Handing things to other applications.
namespace Device {

/// True for web, telephone, text-message and mail addresses. Servers and web pages supply addresses, so
/// files and arbitrary programs are never opened.
bool canOpenOutside(const QUrl& address);
/// A simulated device only says what it would open.
bool openOutside(const QUrl& address);
/// The system's Wi-Fi settings. Only a simulated device has them; false elsewhere.
bool openWifiSettings();
/// What a simulated device was asked to open in this run.
QList<QUrl> openedAddresses();

void copyToClipboard(const QString& text);
QString clipboardText();

} // namespace Device
