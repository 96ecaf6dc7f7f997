// The Pathfind writers of one line per record: clients, products and vehicles.
#include "db/Dataset.h"
#include "export/FormatarCampo.h"
#include "export/RemessaPathFind.h"
#include "shell/Interacao.h"
#include "text/TextoWindows1252.h"

namespace exportacao {

// Gets the line from the function given to the constructor, which is all that tells one of these
// files from another. The record is read from consulta_, so abrirConsultas must have run.
void RemessaPorLinha::escreverRegistro(int indice,
                                       const QList<shell::EscritorWindows1252*>& arquivos) {
    arquivos.first()->escreverLinha(linha_(consulta_, indice));
}

// The closing step may be empty, as it is for the clients, and calling an empty std::function
// would throw.
void RemessaPorLinha::concluir() {
    if (conclusao_)
        conclusao_();
}

namespace {

void esconderProgresso() {
    shell::interacao().progress({}, 0, 0);
}

void sucesso() {
    esconderProgresso();
    shell::interacao().information(tr("Arquivo gerado com sucesso!"));
}

} // namespace

ResultadoRemessa gerarRemessaClientesPathFind(const QString& diretorio, int empresa,
                                              db::Dataset& qryRemessaCliente, const QDate&,
                                              const QDate&) {
    // The empty closing step means that this writer itself neither hides the progress nor shows a
    // message.
    RemessaPorLinha escritor(qryRemessaCliente, empresa, "clientes", "REMESSA_CLIENTE",
                             linhaRemessaCliente, {});
    return gerarRemessa(escritor, diretorio);
}

ResultadoRemessa gerarRemessaProdutosPathFind(const QString& diretorio, int empresa, int modo,
                                              const QDate&, const QDate&,
                                              db::Dataset& qryRemessaProduto) {
    // Only mode 1 changes anything: it passes -1, so that the company is not set, and ends with
    // the message. Every other value runs as mode 0 and just hides the progress.
    RemessaPorLinha escritor(qryRemessaProduto, modo == 1 ? -1 : empresa, "produtos",
                             "REMESSA_PRODUTO", linhaRemessaProduto,
                             modo == 1 ? std::function<void()>(sucesso) : esconderProgresso);
    return gerarRemessa(escritor, diretorio);
}

ResultadoRemessa gerarRemessaVeiculosPathFind(const QString& diretorio,
                                              db::Dataset& qryRemessaVeiculo) {
    // The vehicle query gets no company, hence the -1.
    RemessaPorLinha escritor(qryRemessaVeiculo, -1, "veículos", "REMESSA_VEICULO",
                             linhaRemessaVeiculo, sucesso);
    return gerarRemessa(escritor, diretorio);
}

} // namespace exportacao
