#include "monitoring/trafegus/ConsultasTrafegus.h"

#include "db/Dataset.h"
#include "db/Query.h"
#include "monitoring/ConsultasMonitoramento.h"

namespace monitoring {

namespace {

const char* const kAjudantes =
    "SELECT t.razao_social, m.nome motorista_nome,\n"
    "       a1.id_entidade id_entidade_entregador, e1.cpf_cnpj cpf_cnpj_entregador,\n"
    "       a1.nome entregador_nome,\n"
    "       a2.id_entidade id_entidade_entregador2, e2.cpf_cnpj cpf_cnpj_entregador2,\n"
    "       a2.nome entregador_nome2,\n"
    "       CASE WHEN r.codigo_entregador IS NULL AND r.codigo_entregador2 IS NULL THEN 0\n"
    "            ELSE 1 END possui_entregador\n"
    "FROM korva_ven.romaneio r\n"
    "LEFT JOIN korva_ven.transportadora t\n"
    "  ON t.sequencial_transportadora = r.sequencial_transportadora\n"
    "LEFT JOIN korva_rh.funcionario m ON m.codigo_funcionario = r.codigo_motorista\n"
    "LEFT JOIN korva_rh.funcionario a1 ON a1.codigo_funcionario = r.codigo_entregador\n"
    "LEFT JOIN korva_ven.entidade e1 ON e1.id_entidade = a1.id_entidade\n"
    "LEFT JOIN korva_rh.funcionario a2 ON a2.codigo_funcionario = r.codigo_entregador2\n"
    "LEFT JOIN korva_ven.entidade e2 ON e2.id_entidade = a2.id_entidade\n"
    "WHERE r.codigo_empresa = :codigo_empresa\n"
    "  AND r.sequencial_romaneio = :sequencial_romaneio";

// The trip type is 2 as soon as one invoice crosses a state border: its destination state is
// given and differs from its origin's (a missing destination crosses nothing).
const char* const kViagem =
    "SELECT r.sequencial_romaneio viag_codigo_externo,\n"
    "       CASE WHEN EXISTS (SELECT 1 FROM korva_mat.nota_saida n2\n"
    "                         WHERE n2.sequencial_romaneio = r.sequencial_romaneio\n"
    "                           AND COALESCE(n2.situacao, ' ') <> 'C'\n"
    "                           AND TRIM(COALESCE(n2.uf_destino, '')) <> ''\n"
    "                           AND COALESCE(n2.uf_destino, '') <> COALESCE(n2.uf_origem, ''))\n"
    "            THEN '2' ELSE '1' END viag_ttra_codigo,\n"
    "       par.codigo_pgr_padrao viag_pgpg_codigo, t.cgc documento_transportador,\n"
    "       t.razao_social, t.id_entidade\n"
    "FROM korva_ven.romaneio r\n"
    "JOIN korva_ven.parametros par ON par.codigo_empresa = r.codigo_empresa\n"
    "LEFT JOIN korva_ven.transportadora t\n"
    "  ON t.sequencial_transportadora = r.sequencial_transportadora\n"
    "WHERE r.sequencial_romaneio = :sequencial_romaneio\n"
    "  AND (:codigo_empresa = 0 OR r.codigo_empresa = :codigo_empresa2)\n"
    "  AND COALESCE(r.situacao, ' ') <> 'C'\n"
    "  AND EXISTS (SELECT 1 FROM korva_mat.nota_saida n\n"
    "              WHERE n.sequencial_romaneio = r.sequencial_romaneio\n"
    "                AND COALESCE(n.situacao, ' ') <> 'C')";

const char* const kVeiculo =
    "SELECT REPLACE(r.placa_veiculo, ' ', '') placa, e.uf_placa\n"
    "FROM korva_ven.romaneio r\n"
    "JOIN korva_fro.equipamento e ON e.codigo_equipamento = r.codigo_veiculo\n"
    "WHERE r.codigo_empresa = :codigo_empresa\n"
    "  AND r.sequencial_romaneio = :sequencial_romaneio";

const char* const kMotorista =
    "SELECT f.nome motorista_nome, ent.cpf_cnpj cpf_moto\n"
    "FROM korva_ven.romaneio r\n"
    "JOIN korva_rh.funcionario f ON f.codigo_funcionario = r.codigo_motorista\n"
    "LEFT JOIN korva_ven.entidade ent ON ent.id_entidade = f.id_entidade\n"
    "WHERE r.codigo_empresa = :codigo_empresa\n"
    "  AND r.sequencial_romaneio = :sequencial_romaneio";

const char* const kOrigem =
    "SELECT emp.nome_fantasia, emp.endereco, emp.cep, emp.numero, emp.bairro, emp.cidade,\n"
    "       emp.uf, c.latitude refe_latitude, c.longitude refe_longitude, c.codigo_cliente\n"
    "FROM korva_ven.romaneio r\n"
    "JOIN korva_fis.empresa emp ON emp.codigo_empresa = r.codigo_empresa\n"
    "LEFT JOIN korva_fin.cliente c ON c.cgc = emp.cgc\n"
    "WHERE r.codigo_empresa = :codigo_empresa\n"
    "  AND r.sequencial_romaneio = :sequencial_romaneio\n"
    "ORDER BY c.codigo_cliente";

// A column of the delivery address: the delivery place's, else the delivery client's, else the
// client's.
QString doEndereco(const QString& coluna) {
    return QString("CASE WHEN le.sequencial_local_entrega IS NOT NULL THEN le.%1\n"
                   "            WHEN cr.codigo_cliente IS NOT NULL THEN cr.%1 ELSE c.%1 END")
        .arg(coluna);
}

QString sqlLocais() {
    return "SELECT DISTINCT p.codigo_cliente, p.ordem_carregamento,\n"
           "       COALESCE(cr.nome_fantazia, cr.razao_social, c.nome_fantazia, c.razao_social)"
           " nome_fantasia,\n"
           "       " +
           doEndereco("endereco") + " endereco,\n       " + doEndereco("numero") +
           " numero,\n       " + doEndereco("cidade") + " municipio,\n       " +
           doEndereco("bairro") + " bairro,\n       " + doEndereco("uf") + " estado,\n       " +
           doEndereco("cep") + " cep,\n       " + doEndereco("latitude") + " latitude,\n       " +
           doEndereco("longitude") +
           " longitude,\n"
           "       COALESCE(cr.cgc, c.cgc) cnpj, ci.codigo_municipio_ibge\n"
           "FROM korva_ven.pedido p\n"
           "JOIN korva_fin.cliente c ON c.codigo_cliente = p.codigo_cliente\n"
           "LEFT JOIN korva_fin.cliente cr ON cr.codigo_cliente = p.codigo_cliente_remessa\n"
           "LEFT JOIN korva_fin.local_entrega le\n"
           "  ON le.sequencial_local_entrega = p.sequencial_local_entrega\n"
           "LEFT JOIN korva_fin.cidade ci ON ci.codigo_cidade = " +
           doEndereco("codigo_cidade") +
           "\n"
           "WHERE p.codigo_empresa = :codigo_empresa\n"
           "  AND p.sequencial_romaneio = :sequencial_romaneio\n"
           "  AND COALESCE(" +
           doEndereco("uf") +
           ", ' ') <> 'EX'\n"
           "ORDER BY p.ordem_carregamento NULLS LAST, p.codigo_cliente";
}

QString sqlConhecimentos(bool daOrdem) {
    return QString("SELECT DISTINCT cte.id_cte, cte.numero_documento,\n"
                   "       cte.valor_prestacao_servico_total\n"
                   "FROM korva_fis.cte cte\n"
                   "JOIN korva_fis.cte_viagem v ON v.id_cte = cte.id_cte\n"
                   "JOIN korva_fis.cte_viagem_pedido vp ON vp.id_cte_viagem = v.id_cte_viagem\n"
                   "JOIN korva_mat.nota_saida n ON n.sequencial_nota_saida = "
                   "vp.sequencial_nota_saida\n"
                   "JOIN korva_ven.pedido p ON p.sequencial_pedido = n.sequencial_pedido\n"
                   "WHERE cte.situacao = 'A'\n"
                   "  AND n.codigo_empresa = :codigo_empresa\n"
                   "  AND n.sequencial_romaneio = :sequencial_romaneio\n"
                   "  AND p.codigo_cliente = :codigo_cliente\n") +
           (daOrdem ? "  AND p.ordem_carregamento = :ordem_carregamento\n" : "") +
           "ORDER BY cte.numero_documento, cte.id_cte";
}

const char* const kNotasConhecimento =
    "SELECT nf.numero vnfi_numero, COALESCE(p.numero_pedido, n.sequencial_pedido) vnfi_pedido,\n"
    "       nf.valor_total vnfi_valor\n"
    "FROM korva_fis.cte_viagem v\n"
    "JOIN korva_fis.cte_viagem_pedido vp ON vp.id_cte_viagem = v.id_cte_viagem\n"
    "JOIN korva_mat.nota_saida n ON n.sequencial_nota_saida = vp.sequencial_nota_saida\n"
    "JOIN korva_nfe.nota_fiscal nf ON nf.sequencial_nota_saida = n.sequencial_nota_saida\n"
    "LEFT JOIN korva_ven.pedido p ON p.sequencial_pedido = n.sequencial_pedido\n"
    "WHERE v.id_cte = :id_cte\n"
    "  AND n.codigo_empresa = :codigo_empresa\n"
    "  AND n.sequencial_romaneio = :sequencial_romaneio\n"
    "ORDER BY nf.numero, nf.id_nota_fiscal";

} // namespace

void abrirAjudantesRomaneio(db::Dataset& dataset, int codigoEmpresa, double sequencialRomaneio) {
    abrirConsulta(dataset, kAjudantes, chaveRomaneio(codigoEmpresa, sequencialRomaneio));
}

void abrirViagemTrafegus(db::Dataset& dataset, int codigoEmpresa, double sequencialRomaneio) {
    QVariantMap parametros = chaveRomaneio(codigoEmpresa, sequencialRomaneio);
    parametros["codigo_empresa2"] = codigoEmpresa;
    abrirConsulta(dataset, kViagem, parametros);
}

void abrirVeiculoTrafegus(db::Dataset& dataset, int codigoEmpresa, double sequencialRomaneio) {
    abrirConsulta(dataset, kVeiculo, chaveRomaneio(codigoEmpresa, sequencialRomaneio));
}

void abrirMotoristaTrafegus(db::Dataset& dataset, int codigoEmpresa, double sequencialRomaneio) {
    abrirConsulta(dataset, kMotorista, chaveRomaneio(codigoEmpresa, sequencialRomaneio));
}

void abrirOrigemTrafegus(db::Dataset& dataset, int codigoEmpresa, double sequencialRomaneio) {
    abrirConsulta(dataset, kOrigem, chaveRomaneio(codigoEmpresa, sequencialRomaneio));
}

void abrirLocaisTrafegus(db::Dataset& dataset, int codigoEmpresa, double sequencialRomaneio) {
    abrirConsulta(dataset, sqlLocais(), chaveRomaneio(codigoEmpresa, sequencialRomaneio));
}

void abrirConhecimentosTrafegus(db::Dataset& dataset, int codigoEmpresa, double sequencialRomaneio,
                                qint64 codigoCliente, int ordemCarregamento) {
    QVariantMap parametros = chaveRomaneio(codigoEmpresa, sequencialRomaneio);
    parametros["codigo_cliente"] = codigoCliente;
    if (ordemCarregamento >= 0)
        parametros["ordem_carregamento"] = ordemCarregamento;
    abrirConsulta(dataset, sqlConhecimentos(ordemCarregamento >= 0), parametros);
}

void abrirNotasConhecimentoTrafegus(db::Dataset& dataset, int codigoEmpresa,
                                    double sequencialRomaneio, qint64 idCte) {
    QVariantMap parametros = chaveRomaneio(codigoEmpresa, sequencialRomaneio);
    parametros["id_cte"] = idCte;
    abrirConsulta(dataset, kNotasConhecimento, parametros);
}

void gravarVeiculoTrafegus(qint64 codigoVeiculo, qint64 codigo) {
    db::execute("UPDATE korva_fro.equipamento SET id_integracao_trafegus = :codigo\n"
                "WHERE codigo_equipamento = :codigo_veiculo",
                {{"codigo", codigo}, {"codigo_veiculo", codigoVeiculo}});
}

void gravarFuncionarioTrafegus(qint64 idEntidade, qint64 codigo) {
    db::execute("UPDATE korva_rh.funcionario SET id_motorista_trafegus = :codigo\n"
                "WHERE id_entidade = :id_entidade",
                {{"codigo", codigo}, {"id_entidade", idEntidade}});
}

void gravarViagemTrafegus(double sequencialRomaneio, qint64 codigo) {
    db::execute("UPDATE korva_ven.romaneio SET status_monitoramento = 1,\n"
                "       id_viagem_trafegus = :codigo\n"
                "WHERE sequencial_romaneio = :sequencial_romaneio",
                {{"codigo", codigo}, {"sequencial_romaneio", qint64(sequencialRomaneio)}});
}

} // namespace monitoring
