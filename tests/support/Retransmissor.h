#pragma once

#include <QString>
#include <atomic>
#include <memory>
#include <thread>

// A TCP relay on loopback between a benchmark and the PostgreSQL server that delays each
// direction by half the round trip, so that a run pays the latency of a server across a network.
// It counts the client's round trips: each time the client sends after it has received.
// For benchmarks and for tests that count round trips (it runs its own thread; nothing of the
// plug-in does).
class Retransmissor {
  public:
    Retransmissor(const QString& host, int port, double idaEVoltaMs);
    ~Retransmissor();
    Retransmissor(const Retransmissor&) = delete;
    Retransmissor& operator=(const Retransmissor&) = delete;

    int porta() const { return porta_; }
    long long idasEVoltas() const { return idas_.load(); }
    // The server URL through the relay, from the URL of the server itself.
    QString endereco(const QString& enderecoServidor) const;

  private:
    void laco();

    QString host_;
    int portaServidor_;
    long long atrasoUs_;
    int escuta_ = -1;
    int porta_ = 0;
    int parar_[2] = {-1, -1};
    std::atomic<long long> idas_{0};
    std::thread thread_;
};
