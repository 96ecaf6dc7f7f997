#include "historico/Fontes.h"

#include "db/Query.h"
#include "shell/Textos.h"

namespace historico {

namespace {

// Resources whose successful rows carry the key of another record (an item, a product, a
// client, a vehicle, an invoice, an order's Ravex id): their rows are a manifest's only when
// they failed, which records the manifest's number.
const char* const kRecursosDeOutrasChaves =
    "'enviaritenspedido', 'enviaritensnotasfiscais', 'enviarprodutos', 'enviarpontoreferencia', "
    "'enviargruporeferencia', 'enviartipoveiculo', 'enviarveiculo', 'localizartransportadora', "
    "'enviarpedido', 'enviarentregas', 'enviarnotasfiscais'";

QVariant textoOuNulo(const QVariant& valor) {
    return valor.isNull() || valor.toString().trimmed().isEmpty()
               ? QVariant(QMetaType::fromType<QString>())
               : QVariant(valor.toString().trimmed());
}

QString sqlLog() {
    return QString("SELECT L.ID_INTEGRACAO_LOG, L.TIMESTAMP_LOG, L.IDENTIFICADOR, L.CHAVE, "
                   "L.SITUACAO, L.RESOLVE_INTEGRACAO, RE.NOME_RECURSO "
                   "FROM KORVA_MAT.INTEGRACAO_LOG L "
                   "LEFT JOIN KORVA_MAT.INTEGRACAO_RECURSO RE "
                   "ON RE.ID_INTEGRACAO_RECURSO = L.ID_INTEGRACAO_RECURSO "
                   "WHERE (L.CHAVE IN (:ROMANEIO, :VIAGEM, :ROMANEIO_RAVEX) "
                   "AND (L.RESOLVE_INTEGRACAO = 1 OR LOWER(COALESCE(RE.NOME_RECURSO, '')) "
                   "NOT IN (%1))) "
                   "OR (L.CHAVE = :PEDIDO AND LOWER(RE.NOME_RECURSO) = 'enviarentregas') "
                   "OR (L.CHAVE = :PEDIDO_RAVEX AND LOWER(RE.NOME_RECURSO) = 'enviarpedido') "
                   "ORDER BY L.ID_INTEGRACAO_LOG")
        .arg(kRecursosDeOutrasChaves);
}

} // namespace

QString onde(const char* tabela, const QVariant& chave) {
    return QString::fromLatin1(tabela) + u' ' + chave.toString();
}

QVariant chaveTexto(const QVariant& valor) {
    if (valor.isNull() || valor.toString().trimmed().isEmpty() || valor.toString() == "0")
        return QVariant(QMetaType::fromType<QString>());
    bool inteiro = false;
    const qint64 numero = valor.toLongLong(&inteiro);
    return inteiro ? QVariant(QString::number(numero)) : textoOuNulo(valor);
}

void lerInconsistenciasRetorno(Eventos& eventos, const char* coluna, qint64 valor) {
    db::Query q(QString("SELECT ID_INCONSISTENCIA, DATA_IMPORTACAO, DESCRICAO_INCONSISTENCIA, "
                        "SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO, PLACA "
                        "FROM KORVA_VEN.RETORNO_ROTEIRIZADOR_INCONSIS WHERE %1 = :VALOR "
                        "ORDER BY ID_INCONSISTENCIA")
                    .arg(QLatin1String(coluna)));
    q.bind("VALOR", valor).exec();
    while (q.next())
        eventos.adicionar(
            {momentoDe(q.value("DATA_IMPORTACAO")),
             Etapa::Retorno,
             {},
             shell::tr("Inconsistência na importação do retorno"),
             Detalhe()
                 .com({}, q.value("DESCRICAO_INCONSISTENCIA"))
                 .com(shell::tr("Pedido"), q.value("SEQUENCIAL_PEDIDO"))
                 .com(shell::tr("Romaneio"), q.value("SEQUENCIAL_ROMANEIO"))
                 .com(shell::tr("Placa"), q.value("PLACA"))
                 .texto(),
             onde("KORVA_VEN.RETORNO_ROTEIRIZADOR_INCONSIS", q.value("ID_INCONSISTENCIA"))});
}

void lerNotasFiscais(Eventos& eventos, const char* coluna, qint64 valor) {
    db::Query q(QString("SELECT NS.SEQUENCIAL_NOTA_SAIDA, NS.SEQUENCIAL_PEDIDO, "
                        "NS.SEQUENCIAL_ROMANEIO, NS.NUMERO, NS.SERIE, NS.DATA_EMISSAO, "
                        "NS.SITUACAO, NS.DEVOLVIDA, NF.CHAVE_ACESSO, "
                        "NF.ID_INTEGRACAO_MONITORAMENTO "
                        "FROM KORVA_MAT.NOTA_SAIDA NS "
                        "LEFT JOIN KORVA_NFE.NOTA_FISCAL NF "
                        "ON NF.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA "
                        "WHERE NS.%1 = :VALOR ORDER BY NS.SEQUENCIAL_NOTA_SAIDA")
                    .arg(QLatin1String(coluna)));
    q.bind("VALOR", valor).exec();
    while (q.next()) {
        const QString situacao =
            q.value("SITUACAO").toString() == "C" ? shell::tr("cancelada") : shell::tr("ativa");
        eventos.adicionar(
            {momentoDe(q.value("DATA_EMISSAO")),
             Etapa::NotaFiscal,
             {},
             shell::tr("Nota fiscal de saída emitida"),
             Detalhe()
                 .com(shell::tr("Número"), q.value("NUMERO"))
                 .com(shell::tr("Série"), q.value("SERIE"))
                 .com(shell::tr("Situação"), situacao)
                 .com({}, q.value("DEVOLVIDA").toInt() == 1 ? shell::tr("devolvida") : QString())
                 .com(shell::tr("Pedido"), q.value("SEQUENCIAL_PEDIDO"))
                 .com(shell::tr("Romaneio"), q.value("SEQUENCIAL_ROMANEIO"))
                 .com(shell::tr("Chave de acesso"), q.value("CHAVE_ACESSO"))
                 .com(shell::tr("ID no monitoramento"), q.value("ID_INTEGRACAO_MONITORAMENTO"))
                 .texto(),
             onde("KORVA_MAT.NOTA_SAIDA", q.value("SEQUENCIAL_NOTA_SAIDA"))});
    }
}

void lerLogIntegracao(Eventos& eventos, const ChavesLog& chaves) {
    db::Query q(sqlLog());
    q.bind("ROMANEIO", chaveTexto(chaves.romaneio))
        .bind("VIAGEM", chaveTexto(chaves.viagem))
        .bind("ROMANEIO_RAVEX", chaveTexto(chaves.romaneioRavex))
        .bind("PEDIDO", chaveTexto(chaves.pedido))
        .bind("PEDIDO_RAVEX", chaveTexto(chaves.pedidoRavex))
        .exec();
    while (q.next()) {
        const bool concluida = q.value("RESOLVE_INTEGRACAO").toInt() == 0;
        eventos.adicionar({momentoDe(q.value("TIMESTAMP_LOG")),
                           Etapa::Monitoramento,
                           {},
                           concluida ? shell::tr("Troca com o serviço de monitoramento")
                                     : shell::tr("Troca com o serviço de monitoramento pendente"),
                           Detalhe()
                               .com(shell::tr("Recurso"), q.value("NOME_RECURSO"))
                               .com({}, q.value("IDENTIFICADOR"))
                               .com(shell::tr("Situação"), q.value("SITUACAO"))
                               .com(shell::tr("Chave"), q.value("CHAVE"))
                               .texto(),
                           onde("KORVA_MAT.INTEGRACAO_LOG", q.value("ID_INTEGRACAO_LOG"))});
    }
}

void situacaoViagem(Eventos& eventos, const SituacaoRomaneio& s) {
    eventos.adicionar({{},
                       Etapa::Situacao,
                       {},
                       shell::tr("Situação da viagem no romaneio"),
                       Detalhe()
                           .com(shell::tr("Romaneio"), QString::number(s.romaneio))
                           .com(shell::tr("STATUS_MONITORAMENTO"),
                                s.status.isNull() ? QVariant(QString("0")) : s.status.toString())
                           .com(shell::tr("ID da viagem"), s.viagem)
                           .com(shell::tr("Viagem Trafegus"), s.viagemTrafegus)
                           .com(shell::tr("ID Ravex"), s.ravex)
                           .texto(),
                       onde("KORVA_VEN.ROMANEIO", s.romaneio)});
}

} // namespace historico
