#include "HistoricoFixture.h"

#include "db/Dataset.h"
#include "db/Query.h"

void HistoricoFixture::jornada() {
    db::execute("UPDATE KORVA_FIN.CLIENTE SET CGC = '11222333000181' WHERE CODIGO_CLIENTE = 10");
    pedido(1, {{"VALOR", 10.5}});
    pedido(2);
    item(1);
    item(2);
    insert("KORVA_FIN.OCORRENCIA_CLIENTE",
           {{"SEQUENCIAL_OCORRENCIA_CLIENTE", 1},
            {"CODIGO_CLIENTE", 10},
            {"DATA", momento(11, 8)},
            {"TIPO_CONSULTA", "Z"},
            {"TIPO_OCORRENCIA", 0},
            {"HISTORICO", "Consulta Automática Sefaz"},
            {"USUARIO", "ANA"},
            {"NOME_ARQUIVO", "11222333000181-11032024.txt"},
            {"ARQUIVO", "<cStat>111</cStat><xMotivo>Uma ocorrencia</xMotivo><cSit>0</cSit>"}});
    insert("KORVA_FIN.HISTORICO_BLOQUEIO_CLIENTE", {{"ID_HISTORICO_BLOQUEIO", 1},
                                                    {"CODIGO_CLIENTE", 10},
                                                    {"DATA", momento(11, 8, 0, 1)},
                                                    {"MOTIVO", "NEGATIVADO - INATIVO NA SEFAZ"},
                                                    {"TIPO", "B"},
                                                    {"TIPO_MOTIVO", 7},
                                                    {"USUARIO", "ANA"}});
    insert("KORVA.CACHE_CADASTRO", {{"CNPJ", "11222333000181"},
                                    {"UF", "SP"},
                                    {"XML", "<cStat>111</cStat><cSit>0</cSit>"},
                                    {"DATA", momento(11, 8, 0, 2)}});
    integracao(1, "E", "REMESSA_PEDIDO-11-03-2024.txt");
    insert("KORVA_VEN.RETORNO_ROTEIRIZADOR_INCONSIS",
           {{"ID_INCONSISTENCIA", 1},
            {"SEQUENCIAL_PEDIDO", 1},
            {"DESCRICAO_INCONSISTENCIA", "Pedido 1 sem coordenadas"},
            {"CODIGO_EMPRESA", 1},
            {"DATA_IMPORTACAO", momento(12, 8)},
            {"PLACA", "ABC-1234"}});
    retorno(1, momento(12, 9));
    romaneio(100, 1, QVariant());
    romaneio(101, 1, QVariant());
    db::execute("UPDATE KORVA_VEN.ROMANEIO SET DATA = :d, PLACA_VEICULO = 'ABC-1234'",
                {{"d", momento(12, 9)}});
    atribuir(1, 1, 100, 2);
    db::execute("UPDATE KORVA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO SET PLACA = 'ABC-1234'");
    db::execute("UPDATE KORVA_VEN.PEDIDO SET USUARIO_INCLUSAO_ROMANEIO = 'BIA', "
                "DATA_INCLUSAO_ROMANEIO = :d WHERE SEQUENCIAL_PEDIDO = 1",
                {{"d", momento(12, 9, 0, 1)}});
    insert("KORVA_MAT.INTEGRACAO_API", {{"ID_INTEGRACAO_API", 1}, {"NOME", "Pathfind"}});
    const char* recursos[] = {"confirmarCarregamento", "enviarItensPedido", "enviarProdutos"};
    for (int r = 0; r < 3; ++r)
        insert("KORVA_MAT.INTEGRACAO_RECURSO", {{"ID_INTEGRACAO_RECURSO", r + 1},
                                                {"ID_INTEGRACAO_API", 1},
                                                {"NOME_RECURSO", recursos[r]}});
    logIntegracao(1, 1, "13/03/2024 09:00:00", "100", 0);
    logIntegracao(2, 2, "13/03/2024 09:00:05", "100", 0);
    logIntegracao(3, 3, "13/03/2024 09:00:10", "100", 1);
    logIntegracao(4, 1, "13/03/2024 09:00:20", "101", 0);
    insert("KORVA_MAT.NOTA_SAIDA", {{"SEQUENCIAL_NOTA_SAIDA", 1},
                                    {"CODIGO_EMPRESA", 1},
                                    {"SEQUENCIAL_PEDIDO", 1},
                                    {"SEQUENCIAL_ROMANEIO", 100},
                                    {"NUMERO", 7001},
                                    {"SERIE", "1"},
                                    {"DATA_EMISSAO", momento(14, 0)},
                                    {"SITUACAO", "A"}});
}

void HistoricoFixture::logIntegracao(qint64 id, qint64 recurso, const QString& momento,
                                     const QString& chave, int resolve) {
    insert("KORVA_MAT.INTEGRACAO_LOG",
           {{"ID_INTEGRACAO_LOG", id},
            {"ID_INTEGRACAO_RECURSO", recurso},
            {"TIMESTAMP_LOG", momento},
            {"IDENTIFICADOR", QString("Troca %1 INCLUSÃO").arg(id)},
            {"CHAVE", chave},
            {"SITUACAO", resolve ? "Integração Pendente (Falha)" : "Integração Concluida"},
            {"RESOLVE_INTEGRACAO", resolve}});
}

QStringList HistoricoFixture::eventos(const db::Dataset& historico) {
    QStringList r;
    for (int row = 0; row < historico.recordCount(); ++row)
        r << historico.value(row, "EVENTO").toString();
    return r;
}

QStringList HistoricoFixture::linhas(const db::Dataset& historico) {
    QStringList r;
    for (int row = 0; row < historico.recordCount(); ++row)
        r << historico.value(row, "EVENTO").toString() + '|' +
                 historico.value(row, "USUARIO").toString() + '|' +
                 historico.value(row, "DATA_HORA").toDateTime().toString("dd/MM hh:mm:ss");
    return r;
}
