#include "monitoring/ravex/ConsultasRavex.h"

#include "db/Connection.h"
#include "db/Dataset.h"
#include "db/Pipeline.h"
#include "db/Query.h"
#include "monitoring/ConsultasMonitoramento.h"
#include "shell/QueryHelpers.h"

namespace monitoring {

namespace {

// A column of the delivery address: the delivery place's when the order has one, else the
// client's.
QString doLocal(const QString& coluna) {
    return QString("CASE WHEN le.sequencial_local_entrega IS NOT NULL THEN le.%1 ELSE c.%1 END")
        .arg(coluna);
}

// The street followed by ", " and the number when there is one.
QString enderecoComNumero() {
    const QString rua = "TRIM(COALESCE(" + doLocal("endereco") + ", ''))";
    const QString numero = "TRIM(COALESCE(" + doLocal("numero") + ", ''))";
    return QString("CASE WHEN %2 = '' THEN %1 ELSE %1 || ', ' || %2 END").arg(rua, numero);
}

QString sqlPedido() {
    const db::Dialect& d = db::Connection::dataBase().dialect();
    const QString telefone =
        d.program("KORVA_VEN.PKG_ENTIDADE.TELEFONE_ENTIDADE") + "(c.id_entidade, NULL)";
    return "SELECT p.sequencial_pedido, p.data_entrega, p.data_emissao, p.valor, p.observacao,\n"
           "       c.codigo_cliente, c.cgc, c.inscricao_estadual, c.razao_social,\n"
           "       SUBSTR(" +
           d.program("KORVA.SO_NUMERO") + "(" + telefone +
           "), 1, 20) telefone,\n"
           "       c.e_mail, c.contato,\n       " +
           enderecoComNumero() + " endereco,\n       COALESCE(" + doLocal("bairro") +
           ", ' ') bairro,\n" + "       SUBSTR(" + d.program("KORVA.SO_NUMERO") + "(" +
           doLocal("cep") +
           "), 1, 10) cep,\n"
           "       tc.descricao descricao_tipo_cliente,\n"
           "       tc.id_integracao_ravex gruporeferenciaid,\n"
           "       c.id_integracao_ravex pontoreferenciaid,\n"
           "       p.id_integracao_ravex ped_integracao_ravex\n"
           "FROM korva_ven.pedido p\n"
           "JOIN korva_fin.cliente c\n"
           "  ON c.codigo_cliente = COALESCE(p.codigo_cliente_remessa, p.codigo_cliente)\n"
           "LEFT JOIN korva_fin.tipo_cliente tc\n"
           "  ON tc.sequencial_tipo_cliente = c.sequencial_tipo_cliente\n"
           "LEFT JOIN korva_fin.local_entrega le\n"
           "  ON le.sequencial_local_entrega = p.sequencial_local_entrega\n"
           "WHERE p.codigo_empresa = :codigo_empresa\n"
           "  AND p.sequencial_pedido = :sequencial_pedido";
}

const char* const kCliente = "SELECT c.codigo_cliente, c.sequencial_tipo_cliente,\n"
                             "       c.id_integracao_ravex cliente_integracao_ravex,\n"
                             "       tc.id_integracao_ravex tipo_cliente_integracao_ravex\n"
                             "FROM korva_fin.cliente c\n"
                             "LEFT JOIN korva_fin.tipo_cliente tc\n"
                             "  ON tc.sequencial_tipo_cliente = c.sequencial_tipo_cliente\n"
                             "WHERE c.codigo_cliente = :codigo_cliente";

// The gross weight of an item: its shipped weight when shipped (and not loaded in bulk),
// else the quantity times the average stock weight (or the product's net weight) for
// unit-measured items, else the quantity.
const char* const kPesoItem =
    "CASE WHEN COALESCE(i.expedido, 0) = 1 AND LOWER(COALESCE(i.modo_embarque, ' ')) <> 'b'\n"
    "          THEN CASE WHEN COALESCE(i.quantidade_peso, 0) = 0 THEN i.quantidade\n"
    "                    ELSE i.quantidade_peso END\n"
    "     WHEN LOWER(COALESCE(i.tipo_unidade_medida, ' ')) = 'u'\n"
    "          THEN i.quantidade * COALESCE(i.peso_medio_estoque, pr.peso_liquido, 0)\n"
    "     ELSE i.quantidade END";

QString sqlPeso() {
    return QString("SELECT i.codigo_produto, SUM(i.quantidade) quantidade_caixa,\n"
                   "       SUM(%1) peso_bruto, 0 volume\n"
                   "FROM korva_ven.item_pedido i\n"
                   "JOIN korva_ven.pedido p ON p.sequencial_pedido = i.sequencial_pedido\n"
                   "LEFT JOIN korva_ven.produto pr ON pr.codigo_produto = i.codigo_produto\n"
                   "WHERE p.codigo_empresa = :codigo_empresa\n"
                   "  AND p.sequencial_pedido = :sequencial_pedido\n"
                   "GROUP BY i.codigo_produto\nORDER BY i.codigo_produto")
        .arg(kPesoItem);
}

const char* const kItensPedido =
    "SELECT i.quantidade, i.valor_unitario, i.sequencial_item_pedido,\n"
    "       i.id_integracao_ravex item_integracao_ravex,\n"
    "       p.id_integracao_ravex ped_integracao_ravex,\n"
    "       pr.id_integracao_ravex prod_integracao_ravex,\n"
    "       pr.codigo_produto, pr.sequencial_produto, pr.descricao, pr.unidade_medida_indea,\n"
    "       pr.peso_bruto, pr.peso_liquido, pr.preco_venda\n"
    "FROM korva_ven.item_pedido i\n"
    "JOIN korva_ven.pedido p ON p.sequencial_pedido = i.sequencial_pedido\n"
    "JOIN korva_ven.produto pr ON pr.codigo_produto = i.codigo_produto\n"
    "WHERE p.codigo_empresa = :codigo_empresa\n"
    "  AND p.sequencial_pedido = :sequencial_pedido\n"
    "ORDER BY i.sequencial_item_pedido";

// The vehicle, its type and its owner; the type's tare is the largest of its vehicles'.
QString sqlVeiculo(bool doTipo) {
    const QString tara = doTipo ? "(SELECT MAX(e2.tara) FROM korva_fro.equipamento e2\n"
                                  "        WHERE e2.codigo_tipo_frota = e.codigo_tipo_frota) tara"
                                : "e.tara";
    const QString proprios =
        doTipo ? "       t.codigo_tipo_frota codigo_tipo, pr.descricao nome,\n"
                 "       t.id_integracao_ravex\n"
               : "       CASE WHEN e.tipo_rodado IN ('02', '05') THEN 2 ELSE 3 END tipo_rodado,\n"
                 "       e.codigo_equipamento, e.id_integracao_ravex equipamentoid,\n"
                 "       e.id_integracao_ravex\n";
    return "SELECT pr.id_integracao_ravex transportadorid,\n"
           "       t.id_integracao_ravex tipoveiculoid, e.frota,\n"
           "       e.numero_placa" +
           QString(doTipo ? "" : " placa") +
           ", t.capacidade_m3 peso, t.capacidade_kg cubagem,\n       " + tara +
           ", pr.cnpj_cpf, e.codigo_proprietario,\n" + proprios +
           "FROM korva_fro.v_equipamento e\n"
           "LEFT JOIN korva_fro.proprietario pr ON pr.codigo_proprietario = e.codigo_proprietario\n"
           "LEFT JOIN korva_fro.tipo_frota t ON t.codigo_tipo_frota = e.codigo_tipo_frota\n"
           "WHERE e.codigo_equipamento = :codigo_equipamento";
}

// The romaneio of the trip queries: not cancelled; company 0 stands for any company.
const char* const kRomaneioDaViagem =
    "  AND r.sequencial_romaneio = :sequencial_romaneio\n"
    "  AND (:codigo_empresa = 0 OR r.codigo_empresa = :codigo_empresa2)\n"
    "  AND LOWER(COALESCE(r.situacao, ' ')) <> 'c'\n";

QString sqlViagem() {
    const QString soma = "(SELECT SUM(n.%1) FROM korva_mat.nota_saida n\n"
                         "        WHERE n.sequencial_romaneio = r.sequencial_romaneio\n"
                         "          AND COALESCE(n.situacao, ' ') <> 'C') %2";
    return "SELECT r.sequencial_romaneio identificador, r.data_saida estimativainicio,\n"
           "       0 temperaturaminima, 0 temperaturamaxima, 'DIS' tipo,\n       " +
           soma.arg("peso_bruto", "pesobrutototal") + ",\n       " +
           soma.arg("peso_liquido", "pesoliquidototal") + ",\n       " +
           soma.arg("valor_total", "valor") + ",\n       " +
           soma.arg("quantidade_volumes", "quantidadecaixas") +
           ",\n"
           "       r.km_final kmestimado, 0 possuemordemespecial, 0 divisaoempresarial,\n"
           "       0 origemid, 0 destinoid, 0 tabelafreteid, 0 motoristaid,\n"
           "       0 viagemplanejadaid, 0 projetoid,\n"
           "       par.id_embarcador_ravex, par.id_empresa_ravex unidadeid,\n"
           "       pr.id_integracao_ravex cooperativaid, pr.id_integracao_ravex transportadoraid,\n"
           "       e.id_integracao_ravex veiculoid,\n"
           "       COALESCE(r.id_viagem_monitoramento, '0') id_monitoramento\n"
           "FROM korva_ven.romaneio r\n"
           "JOIN korva_ven.parametros par ON par.codigo_empresa = r.codigo_empresa\n"
           "LEFT JOIN korva_fro.equipamento e ON e.codigo_equipamento = r.codigo_veiculo\n"
           "LEFT JOIN korva_fro.proprietario pr ON pr.codigo_proprietario = e.codigo_proprietario\n"
           "WHERE COALESCE(r.transbordo_carga, 0) = 0\n" +
           kRomaneioDaViagem +
           "  AND NOT EXISTS (SELECT 1 FROM korva_mat.nota_saida nd\n"
           "                  JOIN korva_ven.pedido pd ON pd.sequencial_pedido = "
           "nd.sequencial_pedido\n"
           "                  WHERE pd.sequencial_romaneio = r.sequencial_romaneio\n"
           "                    AND COALESCE(nd.devolvida, 0) = 1)";
}

QString sqlEntregas() {
    const QString soma = "(SELECT SUM(n.%1) FROM korva_mat.nota_saida n\n"
                         "        WHERE n.sequencial_pedido = p.sequencial_pedido\n"
                         "          AND COALESCE(n.situacao, ' ') <> 'C') %1";
    return "SELECT 1 quantidadeestimadanotasfiscais,\n       " + doLocal("latitude") +
           " latitude,\n       " + doLocal("longitude") + " longitude,\n       " +
           soma.arg("peso_bruto") + ",\n       " + soma.arg("peso_liquido") +
           ",\n"
           "       0 cubagem, tc.descricao tipocliente,\n       " +
           doLocal("cidade") + " || '/' || " + doLocal("uf") + " cidade,\n       " +
           doLocal("bairro") +
           " bairro,\n"
           "       c.id_integracao_ravex pontoreferenciaid, p.sequencial_pedido,\n"
           "       p.id_entrega_monitoramento\n"
           "FROM korva_ven.romaneio r\n"
           "JOIN korva_ven.pedido p ON p.sequencial_romaneio = r.sequencial_romaneio\n"
           "JOIN korva_fin.cliente c ON c.codigo_cliente = p.codigo_cliente\n"
           "LEFT JOIN korva_fin.tipo_cliente tc\n"
           "  ON tc.sequencial_tipo_cliente = c.sequencial_tipo_cliente\n"
           "LEFT JOIN korva_fin.local_entrega le\n"
           "  ON le.sequencial_local_entrega = p.sequencial_local_entrega\n"
           "WHERE 1 = 1\n" +
           kRomaneioDaViagem + "ORDER BY p.ordem_carregamento DESC, p.sequencial_pedido";
}

// Each active electronic invoice of the romaneio once, with one active transport document.
QString sqlNotas() {
    return "SELECT 1 sequencia, 'E' tipoocorrencia, nf.numero, nf.serie,\n"
           "       nf.peso_bruto pesobruto, nf.peso_liquido pesoliquido, nf.valor_total valor,\n"
           "       nf.quantidade_volumes quantidadecaixas,\n"
           "       cte.numero_documento numerocte, cte.data_emissao dataemissaocte,\n"
           "       COALESCE(cte.valor_carga, 0) valorcte,\n"
           "       par.id_embarcador_ravex remetendeid,\n"
           "       nf.quantidade_volumes quantidadeestimadaitens,\n"
           "       r.id_viagem_monitoramento, n.sequencial_nota_saida,\n"
           "       p.id_entrega_monitoramento numeropedido,\n"
           "       nf.id_integracao_monitoramento id_monitoramento_nota, nf.id_nota_fiscal\n"
           "FROM korva_ven.romaneio r\n"
           "JOIN korva_ven.parametros par ON par.codigo_empresa = r.codigo_empresa\n"
           "JOIN korva_mat.nota_saida n ON n.sequencial_romaneio = r.sequencial_romaneio\n"
           "JOIN korva_nfe.nota_fiscal nf ON nf.sequencial_nota_saida = n.sequencial_nota_saida\n"
           "LEFT JOIN korva_ven.pedido p ON p.sequencial_pedido = n.sequencial_pedido\n"
           "LEFT JOIN korva_fis.cte cte ON cte.situacao = 'A' AND cte.id_cte = (\n"
           "    SELECT MIN(v.id_cte) FROM korva_fis.cte_viagem_pedido vp\n"
           "    JOIN korva_fis.cte_viagem v ON v.id_cte_viagem = vp.id_cte_viagem\n"
           "    JOIN korva_fis.cte c2 ON c2.id_cte = v.id_cte AND c2.situacao = 'A'\n"
           "    WHERE vp.sequencial_nota_saida = n.sequencial_nota_saida)\n"
           "WHERE nf.situacao = 'A'\n" +
           QString(kRomaneioDaViagem) + "ORDER BY nf.id_nota_fiscal";
}

const char* const kItensNota =
    "SELECT i.numero_item sequencia, i.numero_item prioridade,\n"
    "       i.codigo_produto referenciaitem, i.descricao descricaoitem, i.unidade,\n"
    "       i.valor_unitario valorunitario, i.quantidade,\n"
    "       CASE WHEN UPPER(i.unidade) = 'KG' THEN i.quantidade\n"
    "            ELSE i.quantidade * COALESCE(pr.peso_bruto, 0) END pesobruto,\n"
    "       CASE WHEN UPPER(i.unidade) = 'KG' THEN i.quantidade\n"
    "            ELSE i.quantidade * COALESCE(pr.peso_bruto, 0) END pesoliquido,\n"
    "       i.id_item_nota, i.id_integracao_monitoramento, i.id_nota_fiscal,\n"
    "       pr.id_integracao_ravex produtoid\n"
    "FROM korva_nfe.item_nota i\n"
    "LEFT JOIN korva_ven.produto pr ON pr.codigo_produto = i.codigo_produto\n"
    "WHERE i.id_nota_fiscal = :id_nota_fiscal\n"
    "ORDER BY i.numero_item, i.id_item_nota";

QVariantMap daViagem(int codigoEmpresa, double sequencialRomaneio) {
    return {{"sequencial_romaneio", qint64(sequencialRomaneio)},
            {"codigo_empresa", codigoEmpresa},
            {"codigo_empresa2", codigoEmpresa}};
}

QVariantMap doPedido(int codigoEmpresa, double sequencialPedido) {
    return {{"codigo_empresa", codigoEmpresa}, {"sequencial_pedido", qint64(sequencialPedido)}};
}

} // namespace

void abrirPedidoRavex(db::Dataset& dataset, int codigoEmpresa, double sequencialPedido) {
    abrirConsulta(dataset, sqlPedido(), doPedido(codigoEmpresa, sequencialPedido));
}

void abrirClienteRavex(db::Dataset& dataset, qint64 codigoCliente) {
    abrirConsulta(dataset, kCliente, {{"codigo_cliente", codigoCliente}});
}

void abrirPesoRavex(db::Dataset& dataset, int codigoEmpresa, double sequencialPedido) {
    abrirConsulta(dataset, sqlPeso(), doPedido(codigoEmpresa, sequencialPedido));
}

void abrirItensPedidoRavex(db::Dataset& dataset, int codigoEmpresa, double sequencialPedido) {
    abrirConsulta(dataset, kItensPedido, doPedido(codigoEmpresa, sequencialPedido));
}

void abrirTipoVeiculoRavex(db::Dataset& dataset, qint64 codigoEquipamento) {
    abrirConsulta(dataset, sqlVeiculo(true), {{"codigo_equipamento", codigoEquipamento}});
}

void abrirVeiculoRavex(db::Dataset& dataset, qint64 codigoEquipamento) {
    abrirConsulta(dataset, sqlVeiculo(false), {{"codigo_equipamento", codigoEquipamento}});
}

void abrirViagemFaturada(db::Dataset& dataset, int codigoEmpresa, double sequencialRomaneio) {
    abrirConsulta(dataset, sqlViagem(), daViagem(codigoEmpresa, sequencialRomaneio));
}

void abrirEntregasRavex(db::Dataset& dataset, int codigoEmpresa, double sequencialRomaneio) {
    abrirConsulta(dataset, sqlEntregas(), daViagem(codigoEmpresa, sequencialRomaneio));
}

void abrirNotasRavex(db::Dataset& dataset, int codigoEmpresa, double sequencialRomaneio) {
    abrirConsulta(dataset, sqlNotas(), daViagem(codigoEmpresa, sequencialRomaneio));
}

void abrirItensNotaRavex(db::Dataset& dataset, qint64 idNotaFiscal) {
    abrirConsulta(dataset, kItensNota, {{"id_nota_fiscal", idNotaFiscal}});
}

namespace {

struct Destino {
    const char* tabela;
    const char* coluna;
    const char* chave;
};

Destino destino(RegistroRavex registro) {
    switch (registro) {
    case RegistroRavex::TipoCliente:
        return {"korva_fin.tipo_cliente", "id_integracao_ravex", "sequencial_tipo_cliente"};
    case RegistroRavex::Cliente:
        return {"korva_fin.cliente", "id_integracao_ravex", "codigo_cliente"};
    case RegistroRavex::Produto:
        return {"korva_ven.produto", "id_integracao_ravex", "sequencial_produto"};
    case RegistroRavex::Pedido:
        return {"korva_ven.pedido", "id_integracao_ravex", "sequencial_pedido"};
    case RegistroRavex::ItemPedido:
        return {"korva_ven.item_pedido", "id_integracao_ravex", "sequencial_item_pedido"};
    case RegistroRavex::TipoVeiculo:
        return {"korva_fro.tipo_frota", "id_integracao_ravex", "codigo_tipo_frota"};
    case RegistroRavex::Proprietario:
        return {"korva_fro.proprietario", "id_integracao_ravex", "codigo_proprietario"};
    case RegistroRavex::Veiculo:
        return {"korva_fro.equipamento", "id_integracao_ravex", "codigo_equipamento"};
    case RegistroRavex::Viagem:
        return {"korva_ven.romaneio", "id_viagem_monitoramento", "sequencial_romaneio"};
    case RegistroRavex::Entrega:
        return {"korva_ven.pedido", "id_entrega_monitoramento", "sequencial_pedido"};
    case RegistroRavex::Nota:
        return {"korva_nfe.nota_fiscal", "id_integracao_monitoramento", "id_nota_fiscal"};
    case RegistroRavex::ItemNota:
        return {"korva_nfe.item_nota", "id_integracao_monitoramento", "id_item_nota"};
    }
    return {};
}

} // namespace

void gravarIdRavex(RegistroRavex registro, const QVariant& chave, const QVariant& id) {
    const Destino d = destino(registro);
    db::execute(
        QString("UPDATE %1 SET %2 = :id WHERE %3 = :chave").arg(d.tabela, d.coluna, d.chave),
        {{"id", id.isNull() ? QVariant(QMetaType::fromType<QString>()) : id.toString()},
         {"chave", chave.toLongLong()}});
}

void limparIdsViagemRavex(double sequencialRomaneio) {
    const QVariantMap romaneio{{"sequencial_romaneio", qint64(sequencialRomaneio)}};
    db::execute("UPDATE korva_ven.romaneio SET id_viagem_monitoramento = NULL\n"
                "WHERE sequencial_romaneio = :sequencial_romaneio",
                romaneio);
    db::execute("UPDATE korva_ven.pedido SET id_entrega_monitoramento = NULL\n"
                "WHERE sequencial_romaneio = :sequencial_romaneio",
                romaneio);
    const QString notas = "SELECT nf.id_nota_fiscal FROM korva_nfe.nota_fiscal nf\n"
                          "JOIN korva_mat.nota_saida n\n"
                          "  ON n.sequencial_nota_saida = nf.sequencial_nota_saida\n"
                          "WHERE n.sequencial_romaneio = :sequencial_romaneio";
    db::execute("UPDATE korva_nfe.item_nota SET id_integracao_monitoramento = NULL\n"
                "WHERE id_nota_fiscal IN (" +
                    notas + ")",
                romaneio);
    db::execute("UPDATE korva_nfe.nota_fiscal SET id_integracao_monitoramento = NULL\n"
                "WHERE id_nota_fiscal IN (" +
                    notas + ")",
                romaneio);
}

void gravarPedidoIntegradoRavex(double sequencialPedido) {
    const QVariantMap pedido{{"sequencial_pedido", qint64(sequencialPedido)}};
    const QVariant situacao =
        db::scalar("SELECT COALESCE(situacao_integracao, ' ') FROM korva_ven.pedido_integracao\n"
                   "WHERE sequencial_pedido = :sequencial_pedido",
                   pedido);
    if (situacao.isNull()) {
        db::execute("INSERT INTO korva_ven.pedido_integracao (id_pedido_integracao,\n"
                    "  sequencial_pedido, situacao_pedido, situacao_integracao, nome_arquivo)\n"
                    "VALUES (:id, :sequencial_pedido, 'F', 'E', 'API')",
                    {{"id", qint64(shell::ProximoSequencial("korva_ven.sq_pedido_integracao"))},
                     {"sequencial_pedido", qint64(sequencialPedido)}});
    } else if (situacao.toString() != "E") {
        db::execute("UPDATE korva_ven.pedido_integracao SET situacao_integracao = 'E'\n"
                    "WHERE sequencial_pedido = :sequencial_pedido",
                    pedido);
    }
}

} // namespace monitoring
