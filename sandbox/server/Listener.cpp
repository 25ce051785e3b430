#include "sandbox/server/Listener.h"

#include <QThreadPool>

#include <httplib.h>

#include <poll.h>

namespace sandbox {
namespace {

constexpr int mostConnections = 256;

/// Makes threads as they are needed, so that stalled requests never starve the others.
class GrowingPool : public httplib::TaskQueue {
public:
    GrowingPool() { pool.setMaxThreadCount(mostConnections); }
    void enqueue(std::function<void()> task) override { pool.start(std::move(task)); }
    void shutdown() override { pool.waitForDone(); }

private:
    QThreadPool pool;
};

/// One client's socket. It keeps the request's head as it was sent: cpp-httplib would refuse a second "?"
/// in the target, drop empty headers and percent-decode the others.
class Connection : public httplib::Stream {
public:
    explicit Connection(socket_t client) : client(client) {}

    bool readHead()
    {
        while (!unread.contains("\r\n\r\n"))
            if (!receive())
                return false;
        QStringList lines = QString::fromUtf8(unread.left(unread.indexOf("\r\n\r\n"))).split("\r\n");
        const QStringList words = lines.takeFirst().split(' ');
        head.method = words.value(0).toUpper();
        head.target = words.value(1);
        for (const QString& line : lines)
            head.headers[line.section(':', 0, 0).toLower()] = line.section(':', 1).trimmed();
        unread.replace(0, unread.indexOf("\r\n"), head.method.toUtf8() + " / HTTP/1.1");
        return true;
    }

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    socket_t socket() const override { return client; }
    void get_remote_ip_and_port(std::string&, int&) const override {}
    void get_local_ip_and_port(std::string&, int&) const override {}

    ssize_t read(char* into, size_t size) override
    {
        if (unread.isEmpty() && !receive())
            return 0;
        const qsizetype count = std::min<qsizetype>(size, unread.size());
        std::copy_n(unread.constData(), count, into);
        unread.remove(0, count);
        return count;
    }

    ssize_t write(const char* from, size_t size) override { return ::send(client, from, size, MSG_NOSIGNAL); }

    Received head;

private:
    bool receive()
    {
        char chunk[16384];
        ssize_t count = 0;
        do
            count = ::recv(client, chunk, sizeof chunk, 0);
        while (count < 0 && errno == EINTR);
        if (count > 0)
            unread.append(chunk, count);
        return count > 0;
    }

    const socket_t client;
    QByteArray unread;
};

bool isOpen(socket_t client)
{
    pollfd state{.fd = client, .events = POLLRDHUP};
    return ::poll(&state, 1, 0) <= 0;
}

void readMultipart(const httplib::ContentReader& read, Received& received)
{
    QList<UploadedFile> parts;
    read(
        [&](const httplib::MultipartFormData& part) {
            parts.append({part.name.c_str(), part.filename.c_str(), part.content_type.c_str(), {}});
            return true;
        },
        [&](const char* data, size_t size) {
            parts.last().data.append(data, size);
            return true;
        });
    for (const UploadedFile& part : parts) {
        if (part.fileName.isEmpty())
            received.parameters.append({part.field, QString::fromUtf8(part.data)});
        else
            received.files.append(part);
    }
}

void readBody(const httplib::Request& request, const httplib::ContentReader& read, Received& received)
{
    if (request.is_multipart_form_data())
        return readMultipart(read, received);
    if (request.has_header("Content-Length") || request.has_header("Transfer-Encoding"))
        read([&](const char* data, size_t size) {
            received.body.append(data, size);
            return true;
        });
}

} // namespace

class Listener::Http : public httplib::Server {
public:
    Http()
    {
        new_task_queue = [] { return new GrowingPool; };
        set_tcp_nodelay(true);
        // The library's default would let a second sandbox share the port.
        set_socket_options([](socket_t listening) {
            const int on = 1;
            ::setsockopt(listening, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        const Handler bare = [this](const auto& request, auto& response) {
            respond(request, response, nullptr);
        };
        const HandlerWithContentReader withBody = [this](const auto& request, auto& response,
                                                         const auto& read) {
            respond(request, response, &read);
        };
        Get("/", bare).Delete("/", bare).Post("/", withBody).Put("/", withBody).Delete("/", withBody);
    }

    ~Http() override
    {
        if (!acceptor.joinable()) {
            ::close(svr_sock_);
            return;
        }
        while (!is_running())
            std::this_thread::yield();
        stop();
        dropConnections();
        acceptor.join();
    }

    void start(Responder newResponder)
    {
        responder = std::move(newResponder);
        // With the library's backlog of five, a burst of requests would wait a second to connect.
        ::listen(svr_sock_, SOMAXCONN);
        acceptor = std::thread([this] { listen_after_bind(); });
    }

private:
    bool process_and_close_socket(socket_t client) override
    {
        Connection connection(client);
        bool closed = false;
        // The socket's number stands in for the client's port, and leads respond() back to the connection.
        if (admit(connection) && connection.readHead())
            process_request(connection, true, closed, [&](auto& request) {
                request.remote_port = client;
                // Compressing costs more than it saves on loopback.
                request.headers.erase("Accept-Encoding");
            });
        const std::lock_guard lock(mutex);
        clients.erase(client);
        ::close(client);
        return true;
    }

    bool admit(Connection& connection)
    {
        const std::lock_guard lock(mutex);
        clients[connection.socket()] = &connection;
        return svr_sock_ != INVALID_SOCKET;
    }

    void dropConnections()
    {
        const std::lock_guard lock(mutex);
        for (const auto& [client, connection] : clients)
            ::shutdown(client, SHUT_RDWR);
    }

    Received headOf(socket_t client)
    {
        const std::lock_guard lock(mutex);
        return clients.at(client)->head;
    }

    void respond(const httplib::Request& request, httplib::Response& response,
                 const httplib::ContentReader* body)
    {
        const socket_t client = request.remote_port;
        Received received = headOf(client);
        if (body)
            readBody(request, *body, received);
        received.decode();

        const Reply reply = responder(received, [client] { return isOpen(client); });
        if (reply.unanswered) {
            // Whatever the library goes on to write now fails, and the client sees only the close.
            ::shutdown(client, SHUT_RDWR);
            return;
        }
        response.status = reply.status;
        if (reply.beforeEachByte)
            response.set_content_provider(reply.body.size(), reply.contentType.toStdString(),
                                          [body = reply.body, pace = reply.beforeEachByte](
                                              size_t offset, size_t, httplib::DataSink& sink) {
                                              return pace() && sink.write(body.constData() + offset, 1);
                                          });
        else
            response.set_content(reply.body.toStdString(), reply.contentType.toStdString());
        for (const auto& [name, value] : reply.headers)
            response.set_header(name.toStdString(), value.toStdString());
    }

    Responder responder;
    std::thread acceptor;
    std::mutex mutex;
    std::map<socket_t, Connection*> clients;
};

Listener::Listener(const QString& host, int port) : http(std::make_unique<Http>())
{
    const std::string name = host.toStdString();
    const int bound = port == 0 ? http->bind_to_any_port(name) : http->bind_to_port(name, port) ? port : -1;
    if (bound < 0)
        throw std::runtime_error("cannot listen on " + name + ':' + std::to_string(port));
    origin = "http://" + host + ':' + QString::number(bound);
}

Listener::~Listener() = default;

void Listener::start(Responder responder)
{
    http->start(std::move(responder));
}

} // namespace sandbox
