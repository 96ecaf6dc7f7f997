#include "monitoring/ravex/ConsultasRotasRavex.h"

#include "db/Connection.h"
#include "db/Dataset.h"
#include "db/JsonKeyList.h"
#include "db/Pipeline.h"
#include "db/Query.h"
#include "shell/QueryHelpers.h"

namespace monitoring {

namespace {

// The most orders sent to Ravex one collection reads up front; a route's order beyond them is
// read when its route comes in.
constexpr int kPedidosEnviados = 20000;

const char* const kColunasPedido =
    "SELECT p.sequencial_pedido, p.sequencial_romaneio, COALESCE(p.situacao, ' ') situacao\n"
    "FROM korva_ven.pedido p\n";

QString linhasJson(const QString& marcador, const QString& coluna, const QString& tipo) {
    return db::Connection::dataBase().dialect().jsonRows(marcador, "k", {{coluna, tipo}});
}

} // namespace

void consultarVeiculosRavex(db::Dataset& consulta, const QStringList& placas) {
    db::JsonKeyList lista("placa");
    for (const QString& placa : placas)
        lista.append(placa);
    consulta.setSql(
        "SELECT k.placa, MIN(e.codigo_equipamento) codigo_equipamento\n"
        "FROM " +
        linhasJson(":placas", "placa", "text") +
        "\nJOIN korva_fro.equipamento e\n"
        "  ON REPLACE(TRIM(e.numero_placa), '-', ' ') = REPLACE(TRIM(k.placa), '-', ' ')\n"
        "WHERE e.ativo_inativo = 'A'\n"
        "GROUP BY k.placa");
    consulta.setParam("placas", lista.text());
}

QHash<QString, QVariant> veiculosRavex(const db::Dataset& consulta) {
    QHash<QString, QVariant> veiculos;
    for (int linha = 0; linha < consulta.recordCount(); ++linha)
        veiculos.insert(consulta.value(linha, "placa").toString(),
                        consulta.value(linha, "codigo_equipamento"));
    return veiculos;
}

void consultarFretePadraoRavex(db::Dataset& consulta, int codigoEmpresa) {
    consulta.setSql("SELECT frete_padrao FROM korva_ven.parametros\n"
                    "WHERE codigo_empresa = :codigo_empresa");
    consulta.setParam("codigo_empresa", codigoEmpresa);
}

QString fretePadraoRavex(const db::Dataset& consulta) {
    const QString frete =
        consulta.isEmpty() ? QString() : consulta.value(0, 0).toString().trimmed();
    return frete.isEmpty() ? "0" : frete;
}

void consultarRomaneiosDasRotas(db::Dataset& consulta, int codigoEmpresa,
                                const QStringList& idsRota) {
    db::JsonKeyList ids("r");
    for (const QString& id : idsRota)
        ids.append(id);
    consulta.setSql("SELECT id_integracao_ravex rota, MIN(sequencial_romaneio) romaneio\n"
                    "FROM korva_ven.romaneio\n"
                    "WHERE codigo_empresa = :empresa AND id_integracao_ravex IN (SELECT k.r FROM " +
                    linhasJson(":rotas", "r", "text") + ")\nGROUP BY id_integracao_ravex");
    consulta.setParam("empresa", codigoEmpresa);
    consulta.setParam("rotas", ids.text());
}

QHash<QString, qint64> romaneiosDasRotas(const db::Dataset& consulta) {
    QHash<QString, qint64> romaneios;
    for (int linha = 0; linha < consulta.recordCount(); ++linha)
        romaneios.insert(consulta.value(linha, "rota").toString(),
                         consulta.value(linha, "romaneio").toLongLong());
    return romaneios;
}

void consultarPedidosDaRota(db::Dataset& consulta, int codigoEmpresa,
                            const QList<qint64>& pedidos) {
    db::JsonKeyList numeros("p");
    for (const qint64 pedido : pedidos)
        numeros.append(pedido);
    consulta.setSql(QString(kColunasPedido) +
                    "WHERE p.codigo_empresa = :codigo_empresa AND p.sequencial_pedido IN "
                    "(SELECT k.p FROM " +
                    linhasJson(":pedidos", "p", "bigint") + ")");
    consulta.setParam("codigo_empresa", codigoEmpresa);
    consulta.setParam("pedidos", numeros.text());
}

void consultarPedidosEnviadosRavex(db::Dataset& consulta, int codigoEmpresa) {
    consulta.setSql(QString(kColunasPedido) +
                    "WHERE p.codigo_empresa = :codigo_empresa AND p.sequencial_romaneio IS NULL\n"
                    "  AND p.id_integracao_ravex IS NOT NULL\n"
                    "ORDER BY p.sequencial_pedido DESC LIMIT " +
                    QString::number(kPedidosEnviados));
    consulta.setParam("codigo_empresa", codigoEmpresa);
}

void lerPedidosDaRota(const db::Dataset& consulta, std::map<qint64, PedidoDaRota>& lidos) {
    for (int linha = 0; linha < consulta.recordCount(); ++linha) {
        PedidoDaRota& pedido = lidos[consulta.value(linha, "sequencial_pedido").toLongLong()];
        pedido.daEmpresa = true;
        pedido.temRomaneio = !consulta.value(linha, "sequencial_romaneio").isNull();
        const QString situacao = consulta.value(linha, "situacao").toString().trimmed().toUpper();
        pedido.cancelado = situacao == "C" || situacao == "R";
    }
}

void gravarInconsistenciaRavex(int codigoEmpresa, double sequencialRomaneio, qint64 pedido,
                               const QString& descricao, const QString& placa) {
    db::execute(
        "INSERT INTO korva_ven.retorno_roteirizador_inconsis (id_inconsistencia,\n"
        "  sequencial_romaneio, descricao_inconsistencia, codigo_empresa, data_importacao,\n"
        "  sequencial_pedido, placa)\n"
        "VALUES (:id, :romaneio, :descricao, :empresa, :data, :pedido, :placa)",
        {{"id", qint64(shell::ProximoSequencial("korva_ven.sq_retorno_roteirizador_incon"))},
         {"romaneio", qint64(sequencialRomaneio)},
         {"descricao", descricao},
         {"empresa", codigoEmpresa},
         {"data", shell::DataServidor()},
         {"pedido", pedido},
         {"placa", placa.left(10)}});
}

void inserirRomaneioRavex(db::Pipeline& escritas, const RomaneioRavex& r) {
    const db::Dialect& d = db::Connection::dataBase().dialect();
    escritas.add("INSERT INTO korva_ven.retorno_roteirizador (id_retorno_roteirizador,\n"
                 "  codigo_empresa, data_importacao, nome_arquivo, situacao)\n"
                 "VALUES (:id, :empresa, " +
                     d.serverTime() + ", 'Retorno Integração RAVEX', 'F')",
                 {{"id", qint64(r.idRetorno)}, {"empresa", r.codigoEmpresa}});
    escritas.add(
        "INSERT INTO korva_ven.romaneio (id_integracao_ravex, id_retorno_roteirizador,\n"
        "  sequencial_romaneio, codigo_empresa, exportacao, tipo_transporte, expedido,\n"
        "  liberado, valor_frete, local_expedicao, possui_romaneio_transbordo,\n"
        "  codigo_modalidade_frete, frete, data, data_saida, km_final, km_inicial, vale,\n"
        "  sobra, em_expedicao, impresso_faturamento, impresso_estoque, nao_possui_bo,\n"
        "  nao_possui_cheque, pagar_descarga, pagar_entrega, despesa_adicional_frete,\n"
        "  expedicao_palm, usuario_visto, codigo_veiculo, valor_pedagio)\n"
        "SELECT :rota, :retorno, :romaneio, :empresa, 0, 'PR', 0, 1, 0, 'L', 0, :frete, 'E',\n"
        "  r.data_importacao, r.data_importacao, :km, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, " +
            d.sessionUser() +
            ", :veiculo, 0\n"
            "FROM korva_ven.retorno_roteirizador r WHERE r.id_retorno_roteirizador = :retorno",
        {{"rota", r.idRota},
         {"retorno", qint64(r.idRetorno)},
         {"romaneio", qint64(r.sequencialRomaneio)},
         {"empresa", r.codigoEmpresa},
         {"frete", r.fretePadrao},
         {"km", r.km},
         {"veiculo", r.codigoVeiculo}});
}

void atribuirPedidoRota(db::Pipeline& escritas, const RomaneioRavex& r, const QString& placa,
                        int ordem, qint64 pedido) {
    const db::Dialect& dialeto = db::Connection::dataBase().dialect();
    escritas.add("INSERT INTO korva_ven.retorno_roteirizador_pedido\n"
                 "  (id_retorno_roteirizador_pedido, id_retorno_roteirizador, codigo_empresa,\n"
                 "   placa, ordem_carregamento, sequencial_pedido)\n"
                 "VALUES (" +
                     dialeto.nextValue("korva_ven.sq_retorno_roteirizador_pedido") +
                     ", :retorno, :empresa, :placa, :ordem, :pedido)",
                 {{"retorno", qint64(r.idRetorno)},
                  {"empresa", r.codigoEmpresa},
                  {"placa", placa.left(10)},
                  {"ordem", ordem},
                  {"pedido", pedido}});
    escritas.add("UPDATE korva_ven.pedido SET sequencial_romaneio = :romaneio,\n"
                 "  usuario_inclusao_romaneio = " +
                     dialeto.sessionUser() + ", data_inclusao_romaneio = " + dialeto.serverTime() +
                     "\nWHERE sequencial_pedido = :pedido",
                 {{"romaneio", qint64(r.sequencialRomaneio)}, {"pedido", pedido}});
}

std::optional<QVariant> veiculoDoRetornoRavex(int codigoEmpresa, double idRetorno) {
    db::Query q("SELECT (SELECT MIN(r.codigo_veiculo) FROM korva_ven.romaneio r\n"
                "        WHERE r.id_retorno_roteirizador = rr.id_retorno_roteirizador)"
                " codigo_veiculo\n"
                "FROM korva_ven.retorno_roteirizador rr\n"
                "WHERE rr.id_retorno_roteirizador = :id AND rr.codigo_empresa = :empresa");
    q.bind("id", qint64(idRetorno)).bind("empresa", codigoEmpresa).exec();
    if (!q.next())
        return std::nullopt;
    return q.value("codigo_veiculo");
}

} // namespace monitoring
