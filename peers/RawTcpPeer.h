#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace peers {

// A TCP server on 127.0.0.1 that speaks no protocol of its own: each accepted connection is
// handed to a script that reads and writes raw bytes. It plays the peers that misbehave (one
// that drips its answer, sends a huge one, or accepts and stays silent). Stopping it closes
// every connection and ends the script within a few milliseconds.
class RawTcpPeer {
  public:
    // One accepted connection, as the script sees it.
    class Link {
      public:
        explicit Link(int socket, const std::atomic<bool>& stopping)
            : socket_(socket), stopping_(stopping) {}
        // Reads up to the blank line that ends a request's header block; false when the
        // other side closed or the peer is stopping.
        bool readRequestHead();
        // False when the other side closed or the peer is stopping.
        bool send(const std::string& bytes);
        // Waits the given time unless the peer stops first; false when it stopped.
        bool pause(std::chrono::milliseconds time);
        // Closes the connection without a word, as a server that drops the request does.
        void hangUp();
        bool stopping() const { return stopping_; }

      private:
        int socket_;
        const std::atomic<bool>& stopping_;
    };
    using Script = std::function<void(Link&)>;

    explicit RawTcpPeer(Script script);
    ~RawTcpPeer();
    RawTcpPeer(const RawTcpPeer&) = delete;
    RawTcpPeer& operator=(const RawTcpPeer&) = delete;

    int port() const { return port_; }
    std::string baseUrl() const; // "http://127.0.0.1:PORT"
    int accepted() const { return accepted_; }
    void stop();

  private:
    void serve();

    Script script_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> accepted_{0};
    std::thread thread_;
};

} // namespace peers
