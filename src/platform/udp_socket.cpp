/*
 * Wraps Qt's UDP socket so that callers see only standard strings and numbers. Bind and Send turn
 * a bad address or a failed call into an Error naming the action and the end point, while Receive
 * is polled and answers with nothing when no datagram waits. Senders and local addresses are both
 * given in dotted IPv4 form.
 */
#include "platform/udp_socket.h"

#include "base/error.h"
#include "platform/qt_text.h"

#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QNetworkProxy>
#include <QUdpSocket>
#include <fmt/format.h>

#include <algorithm>

namespace spades {

namespace {

[[noreturn]] void Fail(std::string_view action, const UdpEndPoint& endPoint, const QUdpSocket& socket) {
    throw Error(fmt::format("Cannot {} {}:{}: {}", action, endPoint.Address, endPoint.Port,
                            socket.errorString().toStdString()));
}

std::string DottedForm(const QHostAddress& address) {
    return QHostAddress(address.toIPv4Address()).toString().toStdString();
}

} // namespace

std::vector<std::string> LocalIPv4Addresses() {
    QList<QHostAddress> all = QNetworkInterface::allAddresses();
    std::stable_partition(all.begin(), all.end(), [](const QHostAddress& address) { return !address.isLoopback(); });
    std::vector<std::string> addresses;
    for (const QHostAddress& address : all) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol)
            addresses.push_back(DottedForm(address));
    }
    return addresses;
}

struct UdpSocket::Native {
    QUdpSocket Socket;
};

UdpSocket::UdpSocket() : _Native(std::make_unique<Native>()) {
    _Native->Socket.setProxy(QNetworkProxy::NoProxy);
}

// Defined here, where Native is complete, since unique_ptr cannot delete an incomplete type.
UdpSocket::~UdpSocket() = default;

void UdpSocket::Bind(const UdpEndPoint& local) {
    QUdpSocket& socket = _Native->Socket;
    const QHostAddress address(ToQText(local.Address));
    // Only literal addresses parse; a host name gives a null address and fails. DontShareAddress
    // keeps other sockets from binding the same port.
    if (address.isNull() || !socket.bind(address, static_cast<quint16>(local.Port), QUdpSocket::DontShareAddress))
        Fail("listen on", local, socket);
}

int UdpSocket::LocalPort() const {
    return _Native->Socket.localPort();
}

void UdpSocket::Send(std::string_view bytes, const UdpEndPoint& destination) {
    QUdpSocket& socket = _Native->Socket;
    const QHostAddress address(ToQText(destination.Address));
    if (address.isNull() || socket.writeDatagram(ToQBytes(bytes), address, static_cast<quint16>(destination.Port)) < 0)
        Fail("send to", destination, socket);
}

std::optional<Datagram> UdpSocket::Receive() {
    QUdpSocket& socket = _Native->Socket;
    // A socket neither bound nor yet used for sending is not valid, and simply has nothing to
    // give.
    if (!socket.isValid() || !socket.hasPendingDatagrams())
        return std::nullopt;
    const QNetworkDatagram datagram = socket.receiveDatagram();
    if (!datagram.isValid())
        return std::nullopt;
    return Datagram{datagram.data().toStdString(), {DottedForm(datagram.senderAddress()), datagram.senderPort()}};
}

} // namespace spades
