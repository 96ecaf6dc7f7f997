// korva-peers: the outside services simulated on fixed loopback ports, for the demo and manual
// checks. Runs until interrupted.
//
//   e-document manager  http://127.0.0.1:18080/ManagerAPIWeb/nfe/conscad
//     CNPJConsCad ending in 0: status 111, cSit 0 (not enabled)
//     CNPJConsCad ending in 9: status 112, a disabled and an enabled registration
//     any other CNPJConsCad:   status 111, cSit 1 (enabled)
//   Pathfind monitoring  http://127.0.0.1:18083 (see FakePathfindMonitor.h; the demo account's
//     credentials; a release query answers PENDING once per route, then DONE)
//   Trafegus             http://127.0.0.1:18082 (see FakeTrafegus.h; the demo account's
//     credentials and application code 101)
//   Ravex 2.0            http://127.0.0.1:18085 (see FakeRavex.h; the demo account's
//     credentials); the routes it plans are the text of the file named by
//     KORVA_PEERS_RAVEX_ROTAS ("[]" when unset)
//   Visilog routes service http://127.0.0.1:18084/ (any path; the demo settings name it)
//     namespace http://visilog.test/; getRotasPer answers with the text of the file named by
//     KORVA_PEERS_VISILOG_ROTAS ("[]" when unset)
//   map tiles            http://127.0.0.1:18086/tiles/{z}/{x}/{y}.png (see FakeTiles.h; drawn
//     by itself)

#include "peers/FakeEdocManager.h"
#include "peers/FakePathfindMonitor.h"
#include "peers/FakeRavex.h"
#include "peers/FakeTiles.h"
#include "peers/FakeTrafegus.h"
#include "peers/FakeVisilogRotas.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <sstream>

namespace {

volatile std::sig_atomic_t interrupted = 0;

void onSignal(int) {
    interrupted = 1;
}

std::string textoDoArquivo(const char* caminho) {
    std::ifstream entrada(caminho);
    std::stringstream texto;
    texto << entrada.rdbuf();
    return texto.str();
}

} // namespace

int main() {
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    try {
        peers::FakeEdocManager edocManager(18080);
        std::printf("e-document manager on %s\n", edocManager.baseUrl().c_str());
        peers::FakeTrafegus trafegus(18082);
        std::printf("Trafegus on %s\n", trafegus.baseUrl().c_str());
        peers::FakePathfindMonitor pathfindMonitor(18083);
        std::printf("Pathfind monitoring on %s\n", pathfindMonitor.baseUrl().c_str());
        peers::FakeVisilogRotas visilog(18084);
        if (const char* arquivo = std::getenv("KORVA_PEERS_VISILOG_ROTAS"))
            visilog.setRotas(textoDoArquivo(arquivo));
        std::printf("Visilog routes service on %s\n", visilog.endereco().c_str());
        peers::FakeRavex ravex(18085);
        if (const char* arquivo = std::getenv("KORVA_PEERS_RAVEX_ROTAS"))
            ravex.setRotas(textoDoArquivo(arquivo));
        std::printf("Ravex on %s\n", ravex.baseUrl().c_str());
        peers::FakeTiles tiles(18086);
        std::printf("map tiles on %s\n", tiles.modelo().c_str());
        std::fflush(stdout);
        while (!interrupted)
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
