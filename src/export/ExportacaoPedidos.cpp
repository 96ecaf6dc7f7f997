#include "export/ExportacaoPedidos.h"

#include "db/Connection.h"
#include "db/Dataset.h"
#include "export/ArquivoRoteirizador.h"
#include "export/ConsultasRemessa.h"
#include "export/DiretorioRemessa.h"
#include "export/EntradasDasLinhas.h"
#include "export/FormatarCampo.h"
#include "export/RegistrosIntegracao.h"
#include "export/RemessaPathFind.h"
#include "export/RemessaRoadnet.h"
#include "export/TurnoExportacao.h"
#include "shell/Erro.h"
#include "shell/Interacao.h"

#include <QDir>
#include <QSet>
#include <algorithm>
#include <map>

namespace exportacao {

namespace {

enum class Lista { Pendentes, Enviados };

const char* const kSemPedido =
    "OPERAÇÃO NÃO PERMITIDA! É necessário selecionar ao menos um pedido. Por favor verifique.";

// The run's state: its two entry lists, freed with it.
struct Execucao {
    const EntradaExportacao& e;
    Lista lista;
    ListaEntradas pedidos;
    ListaEntradas clientes;
    ResultadoExportacao resultado;
    QSet<QString> clientesVistos;          // looked up once per run: their record does not change
    std::map<QString, QVariant> situacoes; // of the marked orders' clients, read in one go

    ~Execucao() {
        liberarLista(pedidos);
        liberarLista(clientes);
    }

    bool reenvio() const { return lista == Lista::Enviados; }

    template <class Visitar> void visitarMarcadas(Visitar visitar) {
        for (const int linha : e.linhasVisiveis)
            if (e.pedidos->value(linha, "SELECIONADO").toInt() == 1)
                visitar(linha);
    }

    void adicionarPedido(std::unique_ptr<TEntradaPedido> pedido) {
        const QString chave = pedido->numeroPedido();
        pedidos.adicionar(chave, std::move(pedido));
    }

    // A client entry of the generic and Pathfind runs, keyed by the client code R(15).
    void adicionarClienteRoteirizador(int linha) {
        auto cliente = clienteRoteirizador(*e.pedidos, linha);
        if (!clientes.contem(cliente->FId)) {
            const QString chave = cliente->FId;
            clientes.adicionar(chave, std::move(cliente));
        }
    }

    void gravarPedidos(const QString& arquivo) {
        resultado.registros += atualizarPedidoIntegracao(pedidos, arquivo, e.atualizarLista);
    }

    // The records of a remittance, only when every one of its files was written: an order
    // whose file is missing or cut short stays pending.
    void gravarRemessa(std::initializer_list<ResultadoRemessa> arquivos, const QString& pedidos) {
        if (!std::ranges::all_of(arquivos, &ResultadoRemessa::gerado))
            return;
        gravarPedidos(pedidos);
        resultado.concluida = true;
    }

    QString caminho(const QString& arquivo) const;
    void generico();
    void visilog();
    void visilogCliente(int linha);
    bool diretorioConfigurado();
    bool pedidosMarcados();
    void roadnet();
    void pathfind();
};

// The file's full name, for the result.
QString Execucao::caminho(const QString& arquivo) const {
    return e.diretorio + QDir::separator() + arquivo;
}

void Execucao::generico() {
    visitarMarcadas([this](int linha) {
        adicionarPedido(pedidoRoteirizador(*e.pedidos, linha));
        adicionarClienteRoteirizador(linha);
    });
    if (pedidos.isEmpty())
        return;
    auto& escritores = escritoresPlanejadores();
    if (!clientes.isEmpty())
        resultado.arquivos << caminho(escritores.gerarArquivo(clientes, 1, e.diretorio));
    const QString arquivo = escritores.gerarArquivo(pedidos, 0, e.diretorio);
    resultado.arquivos << caminho(arquivo);
    gravarPedidos(arquivo);
    shell::interacao().information(tr("Arquivo gerado com sucesso!"));
    resultado.concluida = true;
}

// Pending run: new clients go as "I", clients marked "P" as "A", the others not at all. A
// re-send sends every client as "A".
void Execucao::visilogCliente(int linha) {
    const QString codigo = texto(*e.pedidos, linha, "CODIGO_CLIENTE");
    if (clientes.contem(codigo) || clientesVistos.contains(codigo))
        return;
    clientesVistos.insert(codigo);
    QString idEntrada = "A";
    if (!reenvio()) {
        const auto lida = situacoes.find(codigo);
        const QVariant situacao =
            lida != situacoes.end() ? lida->second : situacaoClienteIntegrado(codigo);
        if (!situacao.isNull() && situacao.toString() != "P")
            return;
        idEntrada = situacao.isNull() ? "I" : "A";
    }
    clientes.adicionar(codigo, clienteRastreador(*e.pedidos, linha, idEntrada, reenvio()));
}

// A workbook the writer gave back no name for carried nothing: its entries get no record, and
// without the order workbook the run ends without the success message.
void Execucao::visilog() {
    if (!reenvio()) {
        QStringList codigos;
        visitarMarcadas([&](int linha) { codigos << texto(*e.pedidos, linha, "CODIGO_CLIENTE"); });
        situacoes = situacoesClientesIntegrados(codigos);
    }
    visitarMarcadas([this](int linha) {
        adicionarPedido(pedidoRastreador(*e.pedidos, linha, reenvio()));
        visilogCliente(linha);
    });
    if (pedidos.isEmpty())
        return;
    auto& escritores = escritoresPlanejadores();
    if (!clientes.isEmpty()) {
        const QString arquivo = escritores.gerarArquivo(clientes, 3, e.diretorio);
        if (!arquivo.isEmpty()) {
            resultado.arquivos << caminho(arquivo);
            atualizarClienteIntegracao(clientes, arquivo);
        }
    }
    const QString arquivo = escritores.gerarArquivo(pedidos, 2, e.diretorio);
    if (arquivo.isEmpty())
        return;
    resultado.arquivos << caminho(arquivo);
    gravarPedidos(arquivo);
    shell::interacao().information(tr("Arquivo gerado com sucesso!"));
    resultado.concluida = true;
}

bool Execucao::diretorioConfigurado() {
    return diretorioRemessaConfigurado(e.diretorio);
}

// Files the marked orders as key 1; false (after the message) when there is none. The run also
// ends, silently, when every marked order was hidden by a grid filter.
bool Execucao::pedidosMarcados() {
    if (carregarPedidosSelecionados(*e.pedidos) == 0) {
        shell::interacao().error(tr(kSemPedido));
        shell::interacao().progress({}, 0, 0);
        return false;
    }
    return !pedidos.isEmpty();
}

void Execucao::roadnet() {
    if (!diretorioConfigurado())
        return;
    visitarMarcadas([this](int linha) {
        adicionarPedido(pedidoRoadnet(*e.pedidos, linha));
        adicionarClienteRoteirizador(linha);
    });
    if (!pedidosMarcados())
        return;
    const db::Dialect& d = db::Connection::dataBase().dialect();
    db::Dataset clientesRemessa, pedidosRemessa, itens;
    clientesRemessa.setSql(sqlRemessaCliente(d));
    pedidosRemessa.setSql(sqlRemessaPedido(d));
    itens.setSql(sqlRemessaItensPedido(d));
    auto& escritores = escritoresPlanejadores();
    const ResultadoRemessa c = escritores.gerarRemessaClientesRoadnet(
        e.diretorio, e.empresa, clientesRemessa, e.inicio, e.fim);
    const ResultadoRemessa p = escritores.gerarRemessaPedidosRoadnet(
        e.diretorio, e.empresa, pedidosRemessa, e.inicio, e.fim, itens);
    resultado.arquivos << c.arquivos << p.arquivos;
    gravarRemessa({c, p}, p.arquivo);
}

void Execucao::pathfind() {
    if (!diretorioConfigurado())
        return;
    visitarMarcadas([this](int linha) {
        adicionarPedido(pedidoRoteirizador(*e.pedidos, linha));
        adicionarClienteRoteirizador(linha);
    });
    if (!pedidosMarcados())
        return;
    const db::Dialect& d = db::Connection::dataBase().dialect();
    db::Dataset qryRemessaCliente, qryRemessaProduto, qryRemessaPedido, qryRemessaItensPedido;
    qryRemessaCliente.setSql(sqlRemessaCliente(d));
    qryRemessaProduto.setSql(sqlRemessaProduto(d));
    qryRemessaPedido.setSql(sqlRemessaPedido(d));
    qryRemessaItensPedido.setSql(sqlRemessaItensPedido(d));
    const ResultadoRemessa c =
        gerarRemessaClientesPathFind(e.diretorio, e.empresa, qryRemessaCliente, e.inicio, e.fim);
    const ResultadoRemessa r =
        gerarRemessaProdutosPathFind(e.diretorio, e.empresa, 0, e.inicio, e.fim, qryRemessaProduto);
    const ResultadoRemessa p = gerarRemessaPedidosPathFind(e.diretorio, e.empresa, qryRemessaPedido,
                                                           e.inicio, e.fim, qryRemessaItensPedido);
    resultado.arquivos << c.arquivos << r.arquivos << p.arquivos;
    gravarRemessa({c, r, p}, p.arquivo);
}

// Nothing to send: the list of the period has no order at all.
bool listaVazia(const EntradaExportacao& entrada) {
    return !entrada.pedidos->isOpen() || entrada.pedidos->isEmpty();
}

ResultadoExportacao nadaAEnviar(Lista lista) {
    shell::interacao().information(lista == Lista::Pendentes
                                       ? tr("Nenhum pedido pendente no período.")
                                       : tr("Nenhum pedido enviado no período."));
    ResultadoExportacao resultado;
    resultado.nadaAEnviar = true;
    return resultado;
}

void gerar(Execucao& run, int layout) {
    if (layout == 1)
        run.generico();
    else if (layout == 2)
        run.visilog();
    else if (layout == 5)
        run.roadnet();
    else
        run.pathfind();
}

// The run takes its company's turn: a run of the same company started meanwhile waits for this
// one's records; one that waited leaves out the orders the other sent and names them.
ResultadoExportacao executar(const EntradaExportacao& entrada, Lista lista,
                             const QString& pergunta) {
    if (!entrada.pedidos)
        throw shell::Erro("Lista de pedidos não informada.");
    // Ravex 2.0 receives its orders through the monitoring service, never as files.
    if (entrada.layout.toInt() == 4)
        throw shell::Erro(tr("Atenção! Os pedidos do Ravex 2.0 são enviados pelo monitoramento "
                             "de viagens, não por arquivos."));
    if (listaVazia(entrada))
        return nadaAEnviar(lista);
    if (!shell::interacao().confirm(tr(pergunta.toUtf8().constData())))
        return {};
    const TurnoExportacao turno(entrada.empresa);
    if (lista == Lista::Pendentes)
        if (const QList<qint64> enviados = desmarcarJaEnviados(entrada); !enviados.isEmpty()) {
            QStringList numeros;
            for (const qint64 pedido : enviados)
                numeros << QString::number(pedido);
            shell::interacao().warning(
                tr("Pedidos enviados por outra exportação enquanto esta aguardava: %1")
                    .arg(numeros.join(", ")));
            if (!restamMarcados(entrada))
                return nadaAEnviar(lista);
        }
    Execucao run{entrada, lista, {}, {}, {}, {}, {}};
    try {
        gerar(run, entrada.layout.toInt());
    } catch (const shell::Abort&) {
        // A writer has shown its message and ended the run.
    }
    return run.resultado;
}

} // namespace

EscritoresPlanejadores& escritoresPlanejadores() {
    static EscritoresPlanejadores escritores{
        [](ListaEntradas& lista, int tipo, const QString& diretorio) {
            return gerarArquivo(lista, tipo, diretorio);
        },
        gerarRemessaClientesRoadnet,
        gerarRemessaPedidosRoadnet,
    };
    return escritores;
}

ResultadoExportacao gerarArquivosPendentes(const EntradaExportacao& entrada) {
    return executar(entrada, Lista::Pendentes,
                    "Confirma a geração dos Arquivos de Roteirização de Remessa para os pedidos "
                    "selecionados?");
}

ResultadoExportacao gerarArquivosEnviados(const EntradaExportacao& entrada) {
    return executar(entrada, Lista::Enviados,
                    "Confima a geração dos Arquivos de Remessa para os pedidos selecionados?");
}

} // namespace exportacao
