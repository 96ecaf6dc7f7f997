#include "import/ImportacaoVisilog.h"

#include "db/Dataset.h"
#include "db/JsonKeyList.h"
#include "db/Query.h"
#include "import/ErroFormato.h"
#include "import/LeitorVisilog.h"
#include "import/ProgressoRotas.h"
#include "shell/ExpressoesSql.h"
#include "shell/Interacao.h"
#include "shell/QueryHelpers.h"

#include <map>
#include <optional>

namespace importacao {

namespace {

// The carrier of each vehicle read (its owner's entity's carrier), in one statement; a vehicle
// without one is absent.
std::map<qint64, QVariant> transportadorasDosVeiculos(RegrasRetorno& regras) {
    db::JsonKeyList codigos("v");
    for (const auto& [placa, codigo] : regras.veiculos())
        if (codigo != 0)
            codigos.append(codigo);
    std::map<qint64, QVariant> transportadoras;
    if (codigos.isEmpty())
        return transportadoras;
    db::Query& q = regras.comando(
        "SELECT EQ.CODIGO_EQUIPAMENTO, MIN(T.SEQUENCIAL_TRANSPORTADORA) FROM " +
        db::Connection::dataBase().dialect().jsonRows(":VEICULOS", "K", {{"v", "bigint"}}) +
        " JOIN KORVA_FRO.EQUIPAMENTO EQ ON EQ.CODIGO_EQUIPAMENTO = K.v "
        "JOIN KORVA_FRO.PROPRIETARIO PR ON PR.CODIGO_PROPRIETARIO = EQ.CODIGO_PROPRIETARIO "
        "JOIN KORVA_VEN.ENTIDADE EN ON EN.CPF_CNPJ = PR.CNPJ_CPF "
        "JOIN KORVA_VEN.TRANSPORTADORA T ON T.ID_ENTIDADE = EN.ID_ENTIDADE "
        "GROUP BY EQ.CODIGO_EQUIPAMENTO");
    q.bind("VEICULOS", codigos.text()).exec();
    while (q.next())
        transportadoras[q.value(0).toLongLong()] = q.value(1);
    return transportadoras;
}

QVariant transportadoraDe(const std::map<qint64, QVariant>& transportadoras, qint64 veiculo) {
    const auto t = transportadoras.find(veiculo);
    return t == transportadoras.end() ? QVariant() : t->second;
}

void processarRota(RegrasRetorno& regras, const RotaRetorno& rota, const QVariant& frete,
                   const std::map<qint64, QVariant>& transportadoras) {
    const qint64 romaneio = regras.proximoRomaneio();
    if (rota.placa.isEmpty()) {
        regras.registrarInconsistencia(
            romaneio, 0, tr("Placa não Cadastrada para a Rota: ") + rota.codigoRota, QString());
        ++regras.contador;
        return;
    }
    NovoRomaneio dados;
    dados.tipoTransporte = "TE";
    dados.codigoVeiculo = regras.codigoVeiculo(romaneio, rota.placa);
    dados.veiculoZeroComoNulo = false;
    dados.modalidadeFrete = frete;
    dados.placaVeiculo = rota.placa;
    dados.transportadora = transportadoraDe(transportadoras, dados.codigoVeiculo);
    regras.criarRomaneio(romaneio, dados);
    int atribuidos = 0;
    for (const PedidoRetorno& p : rota.pedidos) {
        PedidoLido lido;
        if (regras.pedidoReprovado(romaneio, p.pedido, p.placaVerificacao, lido))
            continue;
        regras.atribuirPedido(romaneio, p, true, false, {});
        ++atribuidos;
    }
    if (atribuidos == 0)
        regras.enfileirar("DELETE FROM KORVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :r",
                          {{"r", romaneio}});
}

} // namespace

ResultadoImportacao processaRetornoVisilog(const QString& arquivoJSon, int codigoEmpresa) {
    shell::LimpaClausulaIn(1);
    db::Connection& conexao = db::Connection::dataBase();
    // Its prepared statements are freed after the rollback of a failure, not in the aborted
    // transaction.
    std::optional<RegrasRetorno> regras;
    try {
        const auto resposta = lerRespostaVisilog(arquivoJSon);
        if (!resposta)
            return {0, {}};
        conexao.startTransaction();
        regras.emplace(codigoEmpresa, NormalizacaoPlaca::Visilog, true);
        const QVariant frete = regras->fretePadrao();
        regras->inserirRetorno("WSVisilog.txt");
        regras->lerPedidos(resposta->rotas);
        regras->lerVeiculos(resposta->rotas);
        regras->reservarRomaneios(int(resposta->rotas.size()));
        const auto transportadoras = transportadorasDosVeiculos(*regras);
        processarRotas(resposta->rotas, [&](const RotaRetorno& rota) {
            processarRota(*regras, rota, frete, transportadoras);
        });
        regras->descarregar();
        conexao.commit();
        if (regras->contador == 0) {
            shell::interacao().information(mensagemSucesso());
            return {regras->idRetorno(), {}, regras->idRetorno()};
        }
        shell::interacao().error(mensagemInconsistencias());
        return {0, regras->inconsistencias(), regras->idRetorno()};
    } catch (const std::exception& e) {
        conexao.rollback();
        shell::interacao().error(mensagemFalhaGeral(QString::fromUtf8(e.what())));
        return {-1, {}};
    }
}

void abrirInconsistenciasVisilog(db::Dataset& qryInconsistencias) {
    qryInconsistencias.setSql(
        "SELECT ID_INCONSISTENCIA, SEQUENCIAL_PEDIDO, PLACA, "
        "DESCRICAO_INCONSISTENCIA FROM KORVA_VEN.RETORNO_ROTEIRIZADOR_INCONSIS "
        "WHERE ID_INCONSISTENCIA IN (" +
        shell::sqlNumerosDaLista(1) + ") ORDER BY SEQUENCIAL_PEDIDO");
    qryInconsistencias.open();
}

} // namespace importacao
