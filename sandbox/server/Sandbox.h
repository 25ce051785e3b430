#pragma once

#include "sandbox/server/Listener.h"
#include "sandbox/server/Server.h"

#include <chrono>
#include <condition_variable>
#include <list>
#include <mutex>

namespace sandbox {

/// A running stand-in for the operator's servers. Wherever a `path` is asked for, any ending of the path
/// will do ("user/login.html"), and `everyPath` matches all.
class Sandbox {
public:
    static inline const QString everyPath;

    /// Listens when it returns. Throws std::runtime_error when the port cannot be had.
    explicit Sandbox(Options options = {});
    ~Sandbox();

    /// "http://127.0.0.1:PORT", without a closing slash.
    QString address() const { return backend.address; }
    /// The same sandbox under another host and port, which the settings do not name as the operator's.
    QString otherAddress() const { return backend.otherAddress; }
    /// What the application's settings need, under "section/name".
    QMap<QString, QString> settings() const;

    /// Makes an account, unless the number has one, and returns its login record. `password` is as typed.
    QJsonObject addAccount(const QString& phone = "13800138000", const QString& password = "123456");
    /// Makes the token that the application holds for this number worthless.
    void expireLogin(const QString& phone = "13800138000");
    QString lastSmsCode();
    /// Reads or changes the state, under the handlers' lock.
    void withState(const std::function<void(Backend&)>& work);
    /// Runs a path's handler directly, unlogged and past any fault, and returns its JSON reply.
    QJsonObject call(const QString& path, const Pairs& parameters = {});

    /// Oldest first.
    QList<Received> requests(const QString& path = everyPath) const;
    int count(const QString& path) const { return requests(path).size(); }
    /// An empty record when there is none.
    Received last(const QString& path = everyPath) const;
    QStringList unknownPaths() const;
    void clearRequests();

    // Each of these holds until restore(), also for a path that the sandbox does not know.
    /// The whole reply; `ok(...)` and `refuse(...)` make envelopes.
    void answer(const QString& path, const Reply& reply);
    void answer(const QString& path, const QJsonValue& reply) { answer(path, json(reply)); }
    void answer(const QString& path, const QJsonObject& reply) { answer(path, json(reply)); }
    void answerWith(const QString& path, Handler handler);
    void answerRaw(const QString& path, const QByteArray& body,
                   const QString& contentType = "application/json", int status = 200);
    /// An HTTP status, with a JSON body.
    void fail(const QString& path, int status = 500);
    /// Does the request's work, so that the state changes, then closes the connection without replying.
    void dropReply(const QString& path);
    /// Does the request's work, so that the state changes, then sends this reply in place of its own: a
    /// failure (`json(..., 500)`) or a redirect (`redirectTo(...)`).
    void answerAfterWork(const QString& path, const Reply& reply);
    void redirect(const QString& path, const QString& address) { answer(path, redirectTo(address)); }
    /// Passes the `result` of every ordinary JSON reply through this function.
    void distortResults(std::function<QJsonValue(const QJsonValue&)> distortion);
    /// Requests are logged, then held; their reply is made when they are released.
    void stall(const QString& path);
    /// Holds only the next request, so that a later one overtakes it.
    void stallNext(const QString& path);
    /// Lets the held requests go on, and holds no more.
    void release(const QString& path = everyPath);
    /// The held requests whose clients still wait.
    int stalledCount() const;
    /// Takes back the answers and stalls of a path.
    void restore(const QString& path = everyPath);

    /// Sends the body of each reply of the path a byte at a time, one each `interval` of the sandbox's
    /// clock. A dripping reply is held; release(...) sends the rest at once, and drips no more.
    void drip(const QString& path, std::chrono::milliseconds interval);
    /// How many bytes the dripping replies have let go so far.
    int drippedBytes() const;

private:
    struct Held {
        QString path;
        Listener::IsWaiting isWaiting;
        bool released = false;
    };
    enum class Stall { Next, All };

    Reply respond(const Received& received, const Listener::IsWaiting& isWaiting);
    bool takeStall(const QString& path);
    bool isDropped(const QString& path) const;
    Reply replyTo(Request& request);
    Reply distorted(Reply reply) const;

    std::unique_ptr<Listener> listener;
    std::unique_ptr<Listener> otherListener;

    mutable std::mutex mutex;
    std::condition_variable releases;
    const Server server;
    Backend backend;
    QList<Received> log;
    QStringList unknown;
    std::map<QString, Handler> answers;
    std::function<QJsonValue(const QJsonValue&)> distort;
    std::map<QString, Stall> stalls;
    QStringList drops;
    std::map<QString, Reply> afterWork;
    std::list<Held> held;

    struct Drip;
    Reply dripped(Reply reply, const QString& path, std::chrono::milliseconds interval,
                  const Listener::IsWaiting& isWaiting);
    const std::function<QDateTime()> clock;
    std::map<QString, std::chrono::milliseconds> drips;
    int bytesDripped = 0;
};

} // namespace sandbox
