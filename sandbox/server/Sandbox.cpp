#include "sandbox/server/Sandbox.h"

#include <QCryptographicHash>

namespace sandbox {
namespace {

/// Keeps a sandbox that runs for days from growing without end.
constexpr int longestLog = 5000;

bool endsIn(const QString& path, const QString& ending)
{
    return path.endsWith(normalisedPath(ending));
}

} // namespace

Sandbox::Sandbox(Options options)
    : listener(std::make_unique<Listener>("127.0.0.1", options.port)),
      otherListener(std::make_unique<Listener>("127.0.0.2", 0)),
      backend(listener->address(), otherListener->address(), options),
      clock(options.clock)
{
    listener->start(std::bind_front(&Sandbox::respond, this));
    otherListener->start(std::bind_front(&Sandbox::respond, this));
}

Sandbox::~Sandbox()
{
    release();
    listener.reset();
    otherListener.reset();
}

QMap<QString, QString> Sandbox::settings() const
{
    const std::lock_guard lock(mutex);
    QMap<QString, QString> values = server.settings();
    for (QString& value : values)
        value = backend.expand(value);
    return values;
}

QJsonObject Sandbox::addAccount(const QString& phone, const QString& password)
{
    QJsonObject record;
    withState([&](Backend& state) {
        Accounts accounts(state);
        record = accounts.withPhone(phone);
        if (!record.isEmpty())
            return;
        record = accounts.create(phone);
        accounts.setPassword(text(record["userid"]),
                             QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Md5).toHex());
    });
    return record;
}

void Sandbox::expireLogin(const QString& phone)
{
    withState([&](Backend& state) {
        Accounts accounts(state);
        accounts.renewToken(text(accounts.withPhone(phone).value("userid")));
    });
}

QString Sandbox::lastSmsCode()
{
    const std::lock_guard lock(mutex);
    return Accounts(backend).lastSmsCode();
}

void Sandbox::withState(const std::function<void(Backend&)>& work)
{
    const std::lock_guard lock(mutex);
    work(backend);
    backend.save();
}

QJsonObject Sandbox::call(const QString& path, const Pairs& parameters)
{
    Received received{.method = "GET", .target = path, .parameters = parameters};
    received.decode();
    Reply reply;
    withState([&](Backend& state) {
        Request request(received, state);
        reply = server.answer(request).value_or(notFound());
    });
    return QJsonDocument::fromJson(reply.body).object();
}

QList<Received> Sandbox::requests(const QString& path) const
{
    const std::lock_guard lock(mutex);
    QList<Received> found;
    std::ranges::copy_if(log, std::back_inserter(found),
                         [&](const Received& each) { return endsIn(each.path, path); });
    return found;
}

Received Sandbox::last(const QString& path) const
{
    const QList<Received> found = requests(path);
    return found.isEmpty() ? Received() : found.last();
}

QStringList Sandbox::unknownPaths() const
{
    const std::lock_guard lock(mutex);
    return unknown;
}

void Sandbox::clearRequests()
{
    const std::lock_guard lock(mutex);
    log.clear();
}

void Sandbox::answer(const QString& path, const Reply& reply)
{
    answerWith(path, [reply](Request&) { return reply; });
}

void Sandbox::answerWith(const QString& path, Handler handler)
{
    const std::lock_guard lock(mutex);
    answers[normalisedPath(path)] = std::move(handler);
}

void Sandbox::answerRaw(const QString& path, const QByteArray& body, const QString& contentType, int status)
{
    answer(path, Reply{body, contentType, status});
}

void Sandbox::fail(const QString& path, int status)
{
    answer(path, json(QJsonObject{{"status", status}}, status));
}

void Sandbox::dropReply(const QString& path)
{
    const std::lock_guard lock(mutex);
    if (!drops.contains(normalisedPath(path)))
        drops << normalisedPath(path);
}

void Sandbox::answerAfterWork(const QString& path, const Reply& reply)
{
    const std::lock_guard lock(mutex);
    afterWork[normalisedPath(path)] = reply;
}

void Sandbox::distortResults(std::function<QJsonValue(const QJsonValue&)> distortion)
{
    const std::lock_guard lock(mutex);
    distort = std::move(distortion);
}

void Sandbox::stall(const QString& path)
{
    const std::lock_guard lock(mutex);
    stalls[normalisedPath(path)] = Stall::All;
}

void Sandbox::stallNext(const QString& path)
{
    const std::lock_guard lock(mutex);
    stalls[normalisedPath(path)] = Stall::Next;
}

void Sandbox::release(const QString& path)
{
    const std::lock_guard lock(mutex);
    std::erase_if(stalls, [&](const auto& stall) { return endsIn(stall.first, path); });
    std::erase_if(drips, [&](const auto& drip) { return endsIn(drip.first, path); });
    for (Held& request : held)
        request.released |= endsIn(request.path, path);
    releases.notify_all();
}

int Sandbox::stalledCount() const
{
    const std::lock_guard lock(mutex);
    return std::ranges::count_if(held, [](const Held& each) { return !each.released && each.isWaiting(); });
}

void Sandbox::restore(const QString& path)
{
    {
        const std::lock_guard lock(mutex);
        std::erase_if(answers, [&](const auto& answer) { return endsIn(answer.first, path); });
        drops.removeIf([&](const QString& drop) { return endsIn(drop, path); });
        std::erase_if(afterWork, [&](const auto& each) { return endsIn(each.first, path); });
        if (path == everyPath)
            distort = nullptr;
    }
    release(path);
}

Reply Sandbox::respond(const Received& received, const Listener::IsWaiting& isWaiting)
{
    std::unique_lock lock(mutex);
    log.append(received);
    if (log.size() > longestLog)
        log.removeFirst();
    if (const qint64 deviceTime = received.header("X-Simulated-Time").toLongLong(); deviceTime > 0)
        backend.setNow(QDateTime::fromMSecsSinceEpoch(deviceTime));

    if (takeStall(received.path)) {
        const auto mine = held.insert(held.end(), {received.path, isWaiting});
        releases.wait(lock, [&] { return mine->released; });
        held.erase(mine);
    }

    Request request(received, backend);
    Reply reply = replyTo(request);
    backend.save();
    if (const auto instead = std::ranges::find_if(
            afterWork, [&](const auto& each) { return endsIn(received.path, each.first); });
        instead != afterWork.end())
        reply = instead->second;
    reply.unanswered |= isDropped(received.path);
    const auto drip =
        std::ranges::find_if(drips, [&](const auto& each) { return endsIn(received.path, each.first); });
    return drip == drips.end() ? reply : dripped(reply, received.path, drip->second, isWaiting);
}

bool Sandbox::takeStall(const QString& path)
{
    const auto stall =
        std::ranges::find_if(stalls, [&](const auto& each) { return endsIn(path, each.first); });
    if (stall == stalls.end())
        return false;
    if (stall->second == Stall::Next)
        stalls.erase(stall);
    return true;
}

bool Sandbox::isDropped(const QString& path) const
{
    return std::ranges::any_of(drops, [&](const QString& drop) { return endsIn(path, drop); });
}

Reply Sandbox::replyTo(Request& request)
{
    // The longest ending wins, so that one path can differ from all the others.
    for (qsizetype start = 0; !answers.empty() && start <= request.path.size(); ++start)
        if (const auto answer = answers.find(request.path.mid(start)); answer != answers.end())
            return run(answer->second, request);

    if (const auto reply = server.answer(request))
        return distorted(*reply);
    if (!unknown.contains(request.path))
        unknown << request.path;
    backend.report("unknown path: " + request.method + " /" + request.path);
    return notFound();
}

void Sandbox::drip(const QString& path, std::chrono::milliseconds interval)
{
    const std::lock_guard lock(mutex);
    drips[normalisedPath(path)] = interval;
}

int Sandbox::drippedBytes() const
{
    const std::lock_guard lock(mutex);
    return bytesDripped;
}

/// A dripping reply, held from its first byte until its last or until its client leaves.
struct Sandbox::Drip {
    Sandbox& sandbox;
    const std::list<Held>::iterator held;
    const std::chrono::milliseconds interval;
    QDateTime due;

    ~Drip()
    {
        const std::lock_guard lock(sandbox.mutex);
        sandbox.held.erase(held);
    }

    /// Waits for the byte's time on the sandbox's clock, which the tests move by hand.
    bool next()
    {
        std::unique_lock lock(sandbox.mutex);
        while (!held->released && sandbox.clock() < due) {
            if (!held->isWaiting())
                return false;
            sandbox.releases.wait_for(lock, std::chrono::milliseconds(2));
        }
        due = due.addMSecs(interval.count());
        ++sandbox.bytesDripped;
        return true;
    }
};

Reply Sandbox::dripped(Reply reply, const QString& path, std::chrono::milliseconds interval,
                       const Listener::IsWaiting& isWaiting)
{
    const auto mine = held.insert(held.end(), {path, isWaiting});
    const auto drip = std::make_shared<Drip>(*this, mine, interval, clock().addMSecs(interval.count()));
    reply.beforeEachByte = [drip] { return drip->next(); };
    return reply;
}

Reply Sandbox::distorted(Reply reply) const
{
    if (!distort)
        return reply;
    QJsonObject envelope = QJsonDocument::fromJson(reply.body).object();
    if (envelope.contains("result")) {
        envelope["result"] = distort(envelope["result"]);
        reply.body = QJsonDocument(envelope).toJson();
    }
    return reply;
}

} // namespace sandbox
