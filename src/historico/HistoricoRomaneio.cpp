// A load manifest's history: its creation by an import, its orders, its import
// inconsistencies, its trip's exchanges with the monitoring service and its invoices.
#include "historico/Fontes.h"
#include "historico/Historico.h"

#include "db/Connection.h"
#include "db/Query.h"
#include "shell/Erro.h"
#include "shell/Textos.h"

namespace historico {

namespace {

QString sqlRomaneio(const db::Dialect& d) {
    return "SELECT RO.SEQUENCIAL_ROMANEIO, RO.CODIGO_EMPRESA, RO.DATA, RO.DATA_SAIDA, "
           "RO.HORA_SAIDA, RO.PLACA_VEICULO, RO.SITUACAO, RO.EXPEDIDO, "
           "RO.ID_RETORNO_ROTEIRIZADOR, RO.STATUS_MONITORAMENTO, RO.ID_VIAGEM_MONITORAMENTO, "
           "RO.ID_VIAGEM_TRAFEGUS, RO.ID_INTEGRACAO_RAVEX, R.DATA_IMPORTACAO, R.NOME_ARQUIVO, " +
           d.program("KORVA.PERMISSAO_EMPRESA") +
           "(RO.CODIGO_EMPRESA) PERMITIDA "
           "FROM KORVA_VEN.ROMANEIO RO "
           "LEFT JOIN KORVA_VEN.RETORNO_ROTEIRIZADOR R "
           "ON R.ID_RETORNO_ROTEIRIZADOR = RO.ID_RETORNO_ROTEIRIZADOR "
           "WHERE RO.SEQUENCIAL_ROMANEIO = :ROMANEIO";
}

// The manifest's creation; its row's state for the end of the history.
SituacaoRomaneio criacao(Eventos& eventos, qint64 romaneio) {
    db::Query q(sqlRomaneio(db::Connection::dataBase().dialect()));
    q.bind("ROMANEIO", romaneio).exec();
    if (!q.next() || q.value("PERMITIDA").toInt() != 1)
        throw shell::Erro(shell::tr("Romaneio %1 não encontrado.").arg(romaneio));
    const QVariant retorno = q.value("ID_RETORNO_ROTEIRIZADOR");
    eventos.adicionar({momentoDe(q.value("DATA")),
                       Etapa::Retorno,
                       {},
                       retorno.isNull() ? shell::tr("Romaneio criado")
                                        : shell::tr("Romaneio criado pela importação do retorno"),
                       Detalhe()
                           .com(shell::tr("Empresa"), q.value("CODIGO_EMPRESA"))
                           .com(shell::tr("Retorno"), retorno)
                           .com(shell::tr("Arquivo"), q.value("NOME_ARQUIVO"))
                           .com(shell::tr("Importação"), q.value("DATA_IMPORTACAO"))
                           .com(shell::tr("Placa"), q.value("PLACA_VEICULO"))
                           .com(shell::tr("Data Saída"), q.value("DATA_SAIDA"))
                           .com(shell::tr("Hora Saída"), q.value("HORA_SAIDA"))
                           .com(shell::tr("Situação"), q.value("SITUACAO"))
                           .com(shell::tr("Expedido"), q.value("EXPEDIDO"))
                           .texto(),
                       onde("KORVA_VEN.ROMANEIO", romaneio)});
    return {romaneio, q.value("STATUS_MONITORAMENTO"), q.value("ID_VIAGEM_MONITORAMENTO"),
            q.value("ID_VIAGEM_TRAFEGUS"), q.value("ID_INTEGRACAO_RAVEX")};
}

void pedidos(Eventos& eventos, qint64 romaneio) {
    db::Query q("SELECT P.SEQUENCIAL_PEDIDO, P.ORDEM_CARREGAMENTO, P.USUARIO_INCLUSAO_ROMANEIO, "
                "P.DATA_INCLUSAO_ROMANEIO, P.ID_ENTREGA_MONITORAMENTO, C.RAZAO_SOCIAL "
                "FROM KORVA_VEN.PEDIDO P "
                "LEFT JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE "
                "WHERE P.SEQUENCIAL_ROMANEIO = :ROMANEIO "
                "ORDER BY P.ORDEM_CARREGAMENTO, P.SEQUENCIAL_PEDIDO");
    q.bind("ROMANEIO", romaneio).exec();
    while (q.next())
        eventos.adicionar(
            {momentoDe(q.value("DATA_INCLUSAO_ROMANEIO")), Etapa::Retorno,
             q.value("USUARIO_INCLUSAO_ROMANEIO").toString(),
             shell::tr("Pedido incluído no romaneio"),
             Detalhe()
                 .com(shell::tr("Pedido"), q.value("SEQUENCIAL_PEDIDO"))
                 .com({}, q.value("RAZAO_SOCIAL"))
                 .com(shell::tr("Ordem de carregamento"), q.value("ORDEM_CARREGAMENTO"))
                 .com(shell::tr("Entrega no monitoramento"), q.value("ID_ENTREGA_MONITORAMENTO"))
                 .texto(),
             onde("KORVA_VEN.PEDIDO", q.value("SEQUENCIAL_PEDIDO"))});
}

} // namespace

void abrirHistoricoRomaneio(db::Dataset& historico, qint64 romaneio) {
    Eventos eventos;
    const SituacaoRomaneio situacao = criacao(eventos, romaneio);
    pedidos(eventos, romaneio);
    lerInconsistenciasRetorno(eventos, "SEQUENCIAL_ROMANEIO", romaneio);
    lerLogIntegracao(eventos, {romaneio, situacao.viagem, situacao.ravex, {}, {}});
    lerNotasFiscais(eventos, "SEQUENCIAL_ROMANEIO", romaneio);
    situacaoViagem(eventos, situacao);
    eventos.preencher(historico);
}

} // namespace historico
