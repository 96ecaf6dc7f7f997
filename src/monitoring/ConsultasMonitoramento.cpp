#include "monitoring/ConsultasMonitoramento.h"

#include "db/Dataset.h"
#include "db/Query.h"

namespace monitoring {

namespace {

// The layout and integration ids are read per company, so a company without a parametros row gives
// an empty dataset.
const char* const kParametros =
    "SELECT p.layout_integracao, p.id_api_carga_pathfind, p.id_api_carga_trafegus,\n"
    "       p.codigo_pgr_padrao, p.id_api_ravex, p.id_empresa_ravex, p.id_embarcador_ravex\n"
    "FROM korva_ven.parametros p\nWHERE p.codigo_empresa = :codigo_empresa";

// The inner joins on equipamento and pedido drop a romaneio that has no registered vehicle or no
// orders, while a missing driver just leaves the driver columns null. Romaneio columns repeat on
// each order's row. A null route id comes out as '0' with rota_monitoramento_pendente = 1.
// tipo_rodado is translated, for example '03' to 2 and '04' to 5, and a code outside the list
// gives null.
const char* const kRomaneio =
    "SELECT COALESCE(r.id_viagem_trafegus, 0) id_viagem_trafegus,\n"
    "       COALESCE(p.rota_monitoramento_id, '0') rota_monitoramento_id,\n"
    "       p.sequencial_pedido,\n"
    "       COALESCE(r.status_monitoramento, 0) status_monitoramento,\n"
    "       r.sequencial_romaneio, r.codigo_veiculo, r.codigo_motorista,\n"
    "       CASE WHEN p.rota_monitoramento_id IS NULL THEN 1 ELSE 0 END"
    " rota_monitoramento_pendente,\n"
    "       REPLACE(r.placa_veiculo, ' ', '') placa_veiculo,\n"
    "       CASE e.tipo_rodado WHEN '00' THEN 1 WHEN '03' THEN 2 WHEN '01' THEN 3\n"
    "            WHEN '04' THEN 5 WHEN '05' THEN 6 WHEN '02' THEN 7 END tipo_rodado,\n"
    "       ent.cpf_cnpj cpf_cnpj_motorista, f.nome, f.id_entidade id_entidade_motorista,\n"
    "       f.id_motorista_trafegus, r.polyline_roteirizador\n"
    "FROM korva_ven.romaneio r\n"
    "JOIN korva_fro.equipamento e ON e.codigo_equipamento = r.codigo_veiculo\n"
    "LEFT JOIN korva_rh.funcionario f ON f.codigo_funcionario = r.codigo_motorista\n"
    "LEFT JOIN korva_ven.entidade ent ON ent.id_entidade = f.id_entidade\n"
    "JOIN korva_ven.pedido p ON p.sequencial_romaneio = r.sequencial_romaneio\n"
    "WHERE r.codigo_empresa = :codigo_empresa\n"
    "  AND r.sequencial_romaneio = :sequencial_romaneio\n"
    "ORDER BY p.sequencial_pedido";

} // namespace

QVariantMap chaveRomaneio(int codigoEmpresa, double sequencialRomaneio) {
    return {{"codigo_empresa", codigoEmpresa}, {"sequencial_romaneio", qint64(sequencialRomaneio)}};
}

void abrirConsulta(db::Dataset& dataset, const QString& sql, const QVariantMap& parametros) {
    dataset.close();
    dataset.setSql(sql);
    for (auto it = parametros.begin(); it != parametros.end(); ++it)
        dataset.setParam(it.key(), it.value());
    dataset.open();
}

void abrirParametros(db::Dataset& dataset, int codigoEmpresa) {
    abrirConsulta(dataset, kParametros, {{"codigo_empresa", codigoEmpresa}});
}

void abrirRomaneio(db::Dataset& dataset, int codigoEmpresa, double sequencialRomaneio) {
    abrirConsulta(dataset, kRomaneio, chaveRomaneio(codigoEmpresa, sequencialRomaneio));
}

namespace {

// Whether the company's manifest has a row, joined with what the text adds after its table.
bool existeRomaneio(const QString& juncao, int codigoEmpresa, double sequencialRomaneio) {
    return db::scalar("SELECT COUNT(*) FROM korva_ven.romaneio r\n" + juncao +
                          "WHERE r.codigo_empresa = :codigo_empresa\n"
                          "  AND r.sequencial_romaneio = :sequencial_romaneio",
                      chaveRomaneio(codigoEmpresa, sequencialRomaneio))
               .toInt() > 0;
}

} // namespace

bool romaneioDaEmpresa(int codigoEmpresa, double sequencialRomaneio) {
    return existeRomaneio({}, codigoEmpresa, sequencialRomaneio);
}

bool veiculoCadastrado(int codigoEmpresa, double sequencialRomaneio) {
    // The inner join finds no row when codigo_veiculo is null or has no equipamento, so the count
    // is 0 and the answer false.
    return existeRomaneio(
        "JOIN korva_fro.equipamento e ON e.codigo_equipamento = r.codigo_veiculo\n", codigoEmpresa,
        sequencialRomaneio);
}

int statusMonitoramento(int codigoEmpresa, double sequencialRomaneio) {
    return db::scalar("SELECT COALESCE(r.status_monitoramento, 0) status_monitoramento\n"
                      "FROM korva_ven.romaneio r\nWHERE r.codigo_empresa = :codigo_empresa\n"
                      "  AND r.sequencial_romaneio = :sequencial_romaneio",
                      chaveRomaneio(codigoEmpresa, sequencialRomaneio))
        .toInt();
}

void gravarStatusMonitoramento(double sequencialRomaneio, int estado) {
    // The row is found by romaneio number alone, without the company filter that the reading
    // functions apply.
    db::execute("UPDATE korva_ven.romaneio SET status_monitoramento = :estado\n"
                "WHERE sequencial_romaneio = :sequencial_romaneio",
                {{"estado", estado}, {"sequencial_romaneio", qint64(sequencialRomaneio)}});
}

} // namespace monitoring

namespace monitoring {

int empresaDoRomaneio(double sequencialRomaneio) {
    // The company is the answer here, so the lookup uses the number alone.
    return db::scalar("SELECT r.codigo_empresa FROM korva_ven.romaneio r\n"
                      "WHERE r.sequencial_romaneio = :sequencial_romaneio",
                      {{"sequencial_romaneio", qint64(sequencialRomaneio)}})
        .toInt();
}

} // namespace monitoring
