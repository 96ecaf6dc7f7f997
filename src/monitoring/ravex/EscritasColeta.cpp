#include "monitoring/ravex/EscritasColeta.h"

namespace monitoring {

void EscritasColeta::acrescentar(const db::Pipeline& unidade, std::optional<Rota> rota) {
    if (unidade.isEmpty())
        return;
    unidades_.push_back({unidade, std::move(rota)});
    tamanho_ += unidade.size();
}

void EscritasColeta::executar(const std::vector<Unidade>& unidades, size_t n) {
    if (n == 0)
        return;
    db::Pipeline juntas;
    for (size_t i = 0; i < n; ++i)
        juntas.append(unidades[i].escritas);
    juntas.run();
}

EscritasColeta::Gravacao EscritasColeta::gravar() {
    std::vector<Unidade> unidades;
    unidades.swap(unidades_);
    tamanho_ = 0;
    Gravacao gravacao;
    size_t escritas = unidades.size();
    try {
        executar(unidades, escritas);
    } catch (const db::PipelineError& erro) {
        gravacao.falha = std::current_exception();
        // The unit holding the failed statement; the ones before it are written again.
        int inicio = 0;
        escritas = 0;
        while (escritas < unidades.size() &&
               inicio + unidades[escritas].escritas.size() <= erro.index())
            inicio += unidades[escritas++].escritas.size();
        try {
            executar(unidades, escritas);
        } catch (...) {
            escritas = 0;
            gravacao.falha = std::current_exception();
        }
    } catch (...) {
        gravacao.falha = std::current_exception();
        escritas = 0;
    }
    for (size_t i = 0; i < unidades.size(); ++i)
        if (unidades[i].rota)
            (i < escritas ? gravacao.gravadas : gravacao.desfeitas).append(*unidades[i].rota);
    return gravacao;
}

} // namespace monitoring
