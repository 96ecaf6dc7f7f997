/*
 * Relays TCP connections from a loopback port to a server, holding the bytes of each direction for
 * half the round trip. The constructor opens the listening socket and starts one thread, which
 * runs laco until the destructor writes to a pipe. Each turn of laco waits for a socket or for the
 * next piece to fall due, queues what arrived with its delivery time, then sends what is due. The
 * connections belong to that thread alone; the round-trip counter is atomic because other threads
 * read it meanwhile.
 */
#include "support/Retransmissor.h"

#include "db/DatabaseUrl.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <deque>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

using Relogio = std::chrono::steady_clock;

struct Pedaco {
    Relogio::time_point quando;
    std::vector<char> bytes;
};

// One direction of a connection: what came in, each piece held until its time.
struct Sentido {
    // Sockets read from and written to. The two directions of a Ligacao use the same pair
    // crosswise, so neither direction owns them.
    int de = -1, para = -1;
    std::deque<Pedaco> fila;
    bool fechado = false;
    bool bloqueado = false; // the receiver's buffer is full: wait until it can take more
};

struct Ligacao {
    Sentido ida, volta; // client to server, server to client
    // Starts true so that the client's first send counts as a round trip.
    bool clienteRecebeu = true;
    bool viva() const { return !(ida.fechado && volta.fechado); }
};

// Gives a connected socket, or -1 when the name does not resolve or the connection fails. Only the
// first address found is tried.
int conectar(const QString& host, int porta) {
    addrinfo dica{};
    dica.ai_family = AF_UNSPEC;
    dica.ai_socktype = SOCK_STREAM;
    addrinfo* r = nullptr;
    if (getaddrinfo(host.toUtf8().constData(), QByteArray::number(porta).constData(), &dica, &r))
        return -1;
    int s = socket(r->ai_family, SOCK_STREAM, 0);
    if (::connect(s, r->ai_addr, r->ai_addrlen) != 0) {
        close(s);
        s = -1;
    }
    freeaddrinfo(r);
    int um = 1;
    // Without this the kernel could hold small packets back and add a delay of its own to the
    // measured one.
    if (s >= 0)
        setsockopt(s, IPPROTO_TCP, TCP_NODELAY, &um, sizeof um);
    return s;
}

// Reads what the socket has into the direction's queue; false at its end.
bool receber(Sentido& s, std::chrono::microseconds atraso) {
    char buffer[65536];
    const ssize_t n = recv(s.de, buffer, sizeof buffer, 0);
    if (n <= 0)
        return false;
    // The delay counts from arrival, so pieces that arrive close together also leave close
    // together instead of adding up their delays.
    s.fila.push_back({Relogio::now() + atraso, std::vector<char>(buffer, buffer + n)});
    return true;
}

// Sends the pieces whose time has come, without blocking: what the receiver does not take now
// stays at the head of the queue (a receiver that is not reading must not stall the other
// direction, as it would not on a network). Gives true when something was sent.
bool entregar(Sentido& s) {
    bool enviou = false;
    while (!s.fila.empty() && s.fila.front().quando <= Relogio::now()) {
        auto& b = s.fila.front().bytes;
        const ssize_t n = send(s.para, b.data(), b.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            s.fila.clear(); // the receiver has gone: nothing more can reach it
            s.bloqueado = false;
            break;
        }
        if (n <= 0) {
            s.bloqueado = true;
            break;
        }
        enviou = true;
        s.bloqueado = false;
        if (size_t(n) < b.size()) {
            // A partly sent piece keeps its place and its time: of 100 bytes with 60 taken, the
            // other 40 go first next time, which preserves the byte order.
            b.erase(b.begin(), b.begin() + n);
            s.bloqueado = true;
            break;
        }
        s.fila.pop_front();
    }
    return enviou;
}

} // namespace

// Half of the round trip in microseconds is the milliseconds times 500: 20 ms gives 10000 for each
// direction. The port is left at zero in the address, so the system picks a free one and
// getsockname tells which.
Retransmissor::Retransmissor(const QString& host, int port, double idaEVoltaMs)
    : host_(host), portaServidor_(port), atrasoUs_((long long)(idaEVoltaMs * 500)) {
    escuta_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t tamanho = sizeof a;
    if (bind(escuta_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(escuta_, 16) != 0 ||
        getsockname(escuta_, reinterpret_cast<sockaddr*>(&a), &tamanho) != 0 || pipe(parar_) != 0)
        throw std::runtime_error("retransmissor: não foi possível escutar");
    porta_ = ntohs(a.sin_port);
    // Started last, because laco uses the listening socket and the pipe from its first turn.
    thread_ = std::thread([this] { laco(); });
}

// The byte in the pipe wakes ppoll at once. The descriptors are closed only after the join, as the
// thread polls them until it ends.
Retransmissor::~Retransmissor() {
    const char c = 0;
    (void)!write(parar_[1], &c, 1);
    thread_.join();
    close(escuta_);
    close(parar_[0]);
    close(parar_[1]);
}

QString Retransmissor::endereco(const QString& enderecoServidor) const {
    db::DatabaseUrl url = db::DatabaseUrl::parse(enderecoServidor);
    return QString("postgresql://%1@127.0.0.1:%2/%3").arg(url.user).arg(porta_).arg(url.dbname);
}

void Retransmissor::laco() {
    const std::chrono::microseconds atraso(atrasoUs_);
    std::vector<std::unique_ptr<Ligacao>> ligacoes;
    for (;;) {
        // Entries 0 and 1 are always the stop pipe and the listening socket; the loop over
        // connections below therefore starts at 2.
        std::vector<pollfd> fds{{parar_[0], POLLIN, 0}, {escuta_, POLLIN, 0}};
        Relogio::time_point proximo = Relogio::now() + std::chrono::seconds(1);
        for (auto& l : ligacoes)
            for (Sentido* s : {&l->ida, &l->volta}) {
                if (!s->fechado)
                    fds.push_back({s->de, POLLIN, 0});
                // A blocked direction waits for room in the receiver instead of for its head's
                // time, which has already passed and would make ppoll return at once, over and
                // over.
                if (s->bloqueado)
                    fds.push_back({s->para, POLLOUT, 0});
                else if (!s->fila.empty())
                    proximo = std::min(proximo, s->fila.front().quando);
            }
        const auto espera =
            std::chrono::duration_cast<std::chrono::microseconds>(proximo - Relogio::now());
        // Stays zero when a piece is already due, so that ppoll only looks at the sockets and does
        // not wait.
        timespec t{0, 0};
        if (espera.count() > 0)
            t = {time_t(espera.count() / 1000000), long(espera.count() % 1000000) * 1000};
        ppoll(fds.data(), fds.size(), &t, nullptr);
        if (fds[0].revents)
            break;
        if (fds[1].revents & POLLIN) {
            const int cliente = accept(escuta_, nullptr, nullptr);
            const int servidor = conectar(host_, portaServidor_);
            int um = 1;
            setsockopt(cliente, IPPROTO_TCP, TCP_NODELAY, &um, sizeof um);
            auto l = std::make_unique<Ligacao>();
            l->ida.de = l->volta.para = cliente;
            l->ida.para = l->volta.de = servidor;
            ligacoes.push_back(std::move(l));
        }
        for (size_t i = 2; i < fds.size(); ++i) {
            // Entries that wait for room to write are passed over, since entregar is tried on
            // every connection further down anyway.
            if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR)) || fds[i].events != POLLIN)
                continue;
            for (auto& l : ligacoes) {
                if (fds[i].fd == l->ida.de && !l->ida.fechado) {
                    l->ida.fechado = !receber(l->ida, atraso);
                    // Several sends in a row count once: three pieces from the client, a reply and
                    // one more piece make two round trips.
                    if (!l->ida.fechado && l->clienteRecebeu) {
                        ++idas_;
                        l->clienteRecebeu = false;
                    }
                } else if (fds[i].fd == l->volta.de && !l->volta.fechado) {
                    l->volta.fechado = !receber(l->volta, atraso);
                }
            }
        }
        for (auto& l : ligacoes) {
            entregar(l->ida);
            if (entregar(l->volta))
                l->clienteRecebeu = true;
            // Once the client has closed and nothing is left to deliver either way, the server's
            // side is given up too, so that the connection can be removed below.
            if (l->ida.fechado && l->ida.fila.empty() && l->volta.fila.empty()) {
                l->volta.fechado = l->ida.fechado = true;
            }
        }
        // Pieces still waiting keep a finished connection in the list until they are delivered or
        // dropped. The two sockets of ida are also those of volta, so closing them here closes
        // both directions.
        std::erase_if(ligacoes, [](const auto& l) {
            if (l->viva() || !l->ida.fila.empty() || !l->volta.fila.empty())
                return false;
            close(l->ida.de);
            close(l->ida.para);
            return true;
        });
    }
    for (auto& l : ligacoes) {
        close(l->ida.de);
        close(l->ida.para);
    }
}
