/*
 * Runs a loopback TCP server whose single thread accepts a connection, lets the script drive it
 * through a Link, then drains and closes it. Every wait is cut into short slices that recheck
 * stopping_, which is how stop can end the thread. A script must return once a Link call gives
 * false, because stop joins the thread and would otherwise wait for it.
 */
#include "peers/RawTcpPeer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace peers {

namespace {

// Bounds how long an idle wait takes to notice stopping_.
constexpr int kPollMs = 20;

// Waits until the socket is ready for the given events; false when the peer stops first.
bool ready(int socket, short events, const std::atomic<bool>& stopping) {
    while (!stopping) {
        pollfd entry{socket, events, 0};
        const int result = ::poll(&entry, 1, kPollMs);
        if (result > 0)
            return true;
        if (result < 0)
            return false;
    }
    return false;
}

} // namespace

bool RawTcpPeer::Link::readRequestHead() {
    std::string head;
    char byte = 0;
    // Reads single bytes so that nothing after the blank line is consumed. The size test comes
    // first because size() - 4 would wrap around on a shorter head.
    while (head.size() < 4 || head.compare(head.size() - 4, 4, "\r\n\r\n") != 0) {
        if (!ready(socket_, POLLIN, stopping_) || ::recv(socket_, &byte, 1, 0) != 1)
            return false;
        head += byte;
    }
    return true;
}

bool RawTcpPeer::Link::send(const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        if (!ready(socket_, POLLOUT, stopping_))
            return false;
        // The kernel may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a write
        // to a closed connection into an error instead of a SIGPIPE that would kill the process.
        const ssize_t n = ::send(socket_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

// Only shuts the socket down; serve still owns the descriptor and closes it after its drain loop
// sees the end of the stream.
void RawTcpPeer::Link::hangUp() {
    ::shutdown(socket_, SHUT_RDWR);
}

bool RawTcpPeer::Link::pause(std::chrono::milliseconds time) {
    const auto end = std::chrono::steady_clock::now() + time;
    while (!stopping_ && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return !stopping_;
}

RawTcpPeer::RawTcpPeer(Script script) : script_(std::move(script)) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(listener_, 8) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("RawTcpPeer: cannot listen on 127.0.0.1");
    // The bind used port 0, so the real port is known only from getsockname. The thread starts
    // last, once the listener and port are set.
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { serve(); });
}

RawTcpPeer::~RawTcpPeer() {
    stop();
}

std::string RawTcpPeer::baseUrl() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

void RawTcpPeer::stop() {
    // The flag precedes the join, or serve would not end; the listener is closed after it, because
    // serve still polls it. A second call finds nothing to join or close.
    stopping_ = true;
    if (thread_.joinable())
        thread_.join();
    if (listener_ >= 0)
        ::close(listener_);
    listener_ = -1;
}

// One connection at a time: the scripts play a single misbehaving exchange each.
void RawTcpPeer::serve() {
    while (ready(listener_, POLLIN, stopping_)) {
        const int socket = ::accept(listener_, nullptr, nullptr);
        if (socket < 0)
            continue;
        ++accepted_;
        Link link(socket, stopping_);
        script_(link);
        // Hold the connection open until the other side closes it or the peer stops, so a
        // silent script stays silent instead of ending the exchange.
        char byte = 0;
        while (ready(socket, POLLIN, stopping_) && ::recv(socket, &byte, 1, 0) > 0) {
        }
        ::close(socket);
    }
}

} // namespace peers
