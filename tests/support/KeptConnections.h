#pragma once

#include <QTcpServer>
#include <QTcpSocket>

/// A server that answers every request at once with an empty JSON object and keeps each connection open,
/// counting them: it shows which requests were given a connection of their own.
class KeptConnections : public QTcpServer {
public:
    KeptConnections()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* socket = nextPendingConnection();
            ++connections;
            connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                if (socket->readAll().contains("\r\n\r\n"))
                    socket->write(
                        "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 2\r\n\r\n{}");
            });
        });
        listen(QHostAddress::LocalHost);
    }

    QString url() const { return QString("http://127.0.0.1:%1/x.json").arg(serverPort()); }

    int connections = 0;
};
