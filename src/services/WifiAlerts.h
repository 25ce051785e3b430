#pragma once

/// When the two alerts of the hospital's Wi-Fi, the real-name notice and the one that asks to follow the
/// hospital's WeChat account, may show: after a change of network, and not while one is open. One for the
/// run, as `shared<WifiAlerts>()`.
class WifiAlerts {
public:
    /// The main interface is new: an alert may show.
    void reset() { netIsChange = needShowLogin = alertIsClosed = true; }
    /// The network has changed, or the application is in front again.
    void networkChanged() { netIsChange = true; }

    /// Whether an alert may show now. A yes uses up the change of network.
    bool takeChange()
    {
        if (!needShowLogin || !netIsChange || !alertIsClosed)
            return false;
        netIsChange = false;
        return true;
    }
    /// The real-name notice is open: neither alert shows until one closes.
    void noticeOpened() { alertIsClosed = false; }
    /// The alert to follow the account is open: neither shows again until one closes.
    void followAlertOpened() { needShowLogin = false; }
    /// The user has closed an alert, or chosen what it offers.
    void closed() { alertIsClosed = needShowLogin = true; }
    /// The alerts were taken away without an answer.
    void hidden() { alertIsClosed = true; }

private:
    bool netIsChange = false;
    bool needShowLogin = false;
    bool alertIsClosed = false;
};
