#pragma once

#include "Common/http/Address.h"
#include "Common/http/HttpClient.h"
#include "api/frame/Callbacks.h"
#include "api/frame/Field.h"
#include "api/frame/Refusal.h"

#include <QJsonObject>

namespace api {

/// A call begins by saying what it does at the server: `Read`, or `Change` (money, points, an order, a
/// booking, a post, a like, a sign-in, anything the server records), whatever its verb.
using enum ::Effect;

/// One server call: begun with get() or post(), adjusted, and sent by one of its endings.
///
///     get(Read, Base::Main, "banner/ios/pop_ad.json",
///         {common::sn, common::appVersion, {"from", 1}, common::mac, {"qd", "Quorin"}})
///         .logoutOn401()
///         .records("banner", success, failure);
///
/// Keys keep their order and every value is encoded once. A call outlives the page that made it;
/// only its callbacks lapse.
class Call {
public:
    enum class Verb { Get, Post, PostJson };

    Call(Verb verb, Effect effect, QString address) : verb(verb), effect(effect), address(std::move(address))
    {
    }

    /// Adds fields to the address, whatever the verb.
    Call& query(const Fields& fields);
    /// Adds fields for the engine to place: after the query of a GET, or in the form of a POST.
    Call& with(const Fields& fields);
    /// The same for a list that the caller has put together.
    template <std::same_as<Parameters> Pairs>
    Call& with(const Pairs& parameters)
    {
        return with(Fields(parameters.begin(), parameters.end()));
    }
    Call& json(const QJsonObject& body);
    /// Waits for the MAC look-up even though no field carries the MAC.
    Call& afterMac();

    /// What a refused reply becomes. Unless set, it is the server's message.
    Call& refusal(Refusal makeError);
    Call& refusal(const QString& text);
    /// Counts this `code` as success, beside "0".
    Call& accepting(const QString& code);
    /// Counts a reply object with no `code`, or a null one, as success.
    Call& acceptingMissingCode();
    /// Counts a `code` that is not a text as a refusal, the number 0 included.
    Call& textCodeOnly();
    /// Ends the local login before handing on an error with HTTP status 401.
    Call& logoutOn401();
    /// Keeps a granted reply's `result` (an empty list when it has none) in the local data cache.
    Call& cachedAs(const QString& name);

    /// Hands on every reply untested, refused ones too. Only for a reply that is no envelope: a partner's,
    /// or a page's own JSON.
    void raw(OnReply success, OnError failure) const;

    // These endings test the reply's `code`. Each is named after what success receives. Anything but a
    // granted envelope reaches failure, as a refusal (with the server's `code` and `errorMsg`) or a bad
    // reply.

    void reply(OnReply success, OnError failure) const;
    void result(OnReply success, OnError failure) const;
    /// An empty list when `result` is anything else.
    void list(OnList success, OnError failure) const;
    /// The truth of `result`.
    void flag(OnFlag success, OnError failure) const;
    void done(Action success, OnError failure) const;

    /// What `reader` makes of `result`.
    template <class Reader, class Value>
    void read(Reader reader, Callback<Value> success, OnError failure) const
    {
        result({appLifetime(),
                [reader, success](const QJsonValue& result) {
                    if (success)
                        success(reader(result));
                }},
               std::move(failure));
    }

    template <class Record>
    void record(OnRecord<Record> success, OnError failure) const
    {
        read([](const QJsonValue& result) { return Record::from(result); }, success, failure);
    }

    /// One record for each element of `result`.
    template <class Record>
    void records(OnRecords<Record> success, OnError failure) const
    {
        read([](const QJsonValue& result) { return recordsFrom<Record>(result); }, success, failure);
    }

    /// One record for each element of a member of `result`.
    template <class Record>
    void records(const QString& member, OnRecords<Record> success, OnError failure) const
    {
        read([member](const QJsonValue& result) { return recordsFrom<Record>(result[member]); }, success,
             failure);
    }

private:
    bool waitsForMac() const;
    void send(const QString& mac, const OnReply& success, const OnError& failure) const;

    Verb verb;
    Effect effect;
    QString address;
    Fields queryFields;
    Fields engineFields;
    QJsonObject jsonBody;
    Refusal makeRefusal = serverMessage;
    QStringList grantedCodes{"0"};
    QString cacheName;
    bool needsTextCode = false;
    bool grantsMissingCode = false;
    bool macFirst = false;
    bool endsLoginOn401 = false;
};

/// The path is sent as written, with any query of its own; pass a value that goes into it through
/// Address::encode().
Call get(Effect effect, Base base, const QString& path, const Fields& query = {});
/// A GET of a whole address, which may lie outside the operator's hosts.
Call get(Effect effect, const QString& address);
Call post(Effect effect, Base base, const QString& path, const Fields& form = {});
Call postJson(Effect effect, Base base, const QString& path, const QJsonObject& body);

} // namespace api
