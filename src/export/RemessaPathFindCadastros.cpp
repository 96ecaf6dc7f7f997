// The Pathfind writers of one line per record: clients, products and vehicles.
#include "db/Dataset.h"
#include "export/FormatarCampo.h"
#include "export/RemessaPathFind.h"
#include "shell/Interacao.h"
#include "text/TextoWindows1252.h"

#include <functional>

namespace exportacao {

namespace {

using Linha = QString (*)(const db::Dataset&, int);

// One line per record of the query, and the closing step of the writer.
class RemessaPorLinha : public EscritorConsulta {
  public:
    RemessaPorLinha(db::Dataset& consulta, int empresa, QString assunto, QString base, Linha linha,
                    std::function<void()> conclusao)
        : EscritorConsulta(consulta, empresa), assunto_(std::move(assunto)), base_(std::move(base)),
          linha_(linha), conclusao_(std::move(conclusao)) {}

    QString assunto() const override { return assunto_; }
    QStringList bases() const override { return {base_}; }
    void escreverRegistro(int indice, const QList<shell::EscritorWindows1252*>& arquivos) override {
        arquivos.first()->escreverLinha(linha_(consulta_, indice));
    }
    void concluir() override {
        if (conclusao_)
            conclusao_();
    }

  private:
    QString assunto_;
    QString base_;
    Linha linha_;
    std::function<void()> conclusao_;
};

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
    RemessaPorLinha escritor(qryRemessaCliente, empresa, "clientes", "REMESSA_CLIENTE",
                             linhaRemessaCliente, {});
    return gerarRemessa(escritor, diretorio);
}

ResultadoRemessa gerarRemessaProdutosPathFind(const QString& diretorio, int empresa, int modo,
                                              const QDate&, const QDate&,
                                              db::Dataset& qryRemessaProduto) {
    RemessaPorLinha escritor(qryRemessaProduto, modo == 1 ? -1 : empresa, "produtos",
                             "REMESSA_PRODUTO", linhaRemessaProduto,
                             modo == 1 ? std::function<void()>(sucesso) : esconderProgresso);
    return gerarRemessa(escritor, diretorio);
}

ResultadoRemessa gerarRemessaVeiculosPathFind(const QString& diretorio,
                                              db::Dataset& qryRemessaVeiculo) {
    RemessaPorLinha escritor(qryRemessaVeiculo, -1, "veículos", "REMESSA_VEICULO",
                             linhaRemessaVeiculo, sucesso);
    return gerarRemessa(escritor, diretorio);
}

} // namespace exportacao
