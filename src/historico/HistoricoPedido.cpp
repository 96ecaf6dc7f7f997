// An order's history: the order's rows, the checks of its client, its export record, its
// returned routes, its manifest's exchanges with the monitoring service and its invoices.
#include "historico/Fontes.h"
#include "historico/Historico.h"

#include "db/Connection.h"
#include "db/Query.h"
#include "registration/XmlCadastro.h"
#include "shell/Erro.h"
#include "shell/Textos.h"

namespace historico {

namespace {

// The order with its client, export record, company layout and manifest, of a company the
// session's user may work with.
struct Pedido {
    qint64 numero = 0;
    QVariantMap valores;
    QVariant operator[](const char* campo) const { return valores.value(QLatin1String(campo)); }
};

QString sqlPedido(const db::Dialect& d) {
    return "SELECT P.SEQUENCIAL_PEDIDO, P.CODIGO_EMPRESA, P.DATA_EMISSAO, P.SITUACAO, "
           "P.FECHADO, P.SITUACAO_SINTEGRA, P.VALOR, P.SEQUENCIAL_ROMANEIO, "
           "P.ORDEM_CARREGAMENTO, P.USUARIO_INCLUSAO_ROMANEIO, P.DATA_INCLUSAO_ROMANEIO, "
           "P.ID_INTEGRACAO_RAVEX, P.ID_ENTREGA_MONITORAMENTO, P.ROTA_MONITORAMENTO_ID, "
           "C.CODIGO_CLIENTE, C.RAZAO_SOCIAL, C.CGC, "
           "PI.ID_PEDIDO_INTEGRACAO, PI.SITUACAO_INTEGRACAO, PI.SITUACAO_PEDIDO, "
           "PI.NOME_ARQUIVO, PA.LAYOUT_EXPORTACAO_DADOS, RO.STATUS_MONITORAMENTO, "
           "RO.ID_VIAGEM_MONITORAMENTO, RO.ID_VIAGEM_TRAFEGUS, "
           "RO.ID_INTEGRACAO_RAVEX ROMANEIO_RAVEX, " +
           d.program("KORVA.PERMISSAO_EMPRESA") +
           "(P.CODIGO_EMPRESA) PERMITIDA "
           "FROM KORVA_VEN.PEDIDO P "
           "LEFT JOIN KORVA_FIN.CLIENTE C "
           "ON C.CODIGO_CLIENTE = COALESCE(P.CODIGO_CLIENTE_REMESSA, P.CODIGO_CLIENTE) "
           "LEFT JOIN KORVA_VEN.PEDIDO_INTEGRACAO PI ON PI.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO "
           "LEFT JOIN KORVA_VEN.PARAMETROS PA ON PA.CODIGO_EMPRESA = P.CODIGO_EMPRESA "
           "LEFT JOIN KORVA_VEN.ROMANEIO RO ON RO.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO "
           "WHERE P.SEQUENCIAL_PEDIDO = :PEDIDO";
}

// The order; an unknown order, or one of a company the user may not work with, is refused
// alike, so that the refusal tells nothing of another company's orders.
Pedido lerPedido(qint64 numero) {
    db::Query q(sqlPedido(db::Connection::dataBase().dialect()));
    q.bind("PEDIDO", numero).exec();
    if (!q.next() || q.value("PERMITIDA").toInt() != 1)
        throw shell::Erro(shell::tr("Pedido %1 não encontrado.").arg(numero));
    Pedido p{numero, {}};
    for (int c = 0; c < q.columnCount(); ++c)
        p.valores.insert(q.columnName(c), q.value(c));
    return p;
}

QString nomeLayout(const QVariant& layout) {
    switch (layout.toInt()) {
    case 1:
        return shell::tr("roteirizador genérico");
    case 2:
        return QStringLiteral("Visilog");
    case 4:
        return QStringLiteral("Ravex 2.0");
    case 5:
        return QStringLiteral("Roadnet");
    default:
        return QStringLiteral("Pathfind");
    }
}

void emissao(Eventos& eventos, const Pedido& p) {
    const QString sintegra = p["SITUACAO_SINTEGRA"].toString() == "B"
                                 ? shell::tr("bloqueado na SEFAZ")
                                 : p["SITUACAO_SINTEGRA"].toString();
    eventos.adicionar({momentoDe(p["DATA_EMISSAO"]),
                       Etapa::Emissao,
                       {},
                       shell::tr("Pedido emitido"),
                       Detalhe()
                           .com(shell::tr("Empresa"), p["CODIGO_EMPRESA"])
                           .com(shell::tr("Cliente"), p["CODIGO_CLIENTE"])
                           .com({}, p["RAZAO_SOCIAL"])
                           .com(shell::tr("Situação"), p["SITUACAO"])
                           .com(shell::tr("Fechado"), p["FECHADO"])
                           .com(shell::tr("Situação SEFAZ"), sintegra)
                           .com(shell::tr("Valor"), p["VALOR"])
                           .texto(),
                       onde("KORVA_VEN.PEDIDO", p.numero)});
}

QString respostaCadastro(const QString& resposta) {
    return Detalhe()
        .com(QStringLiteral("cStat"), registration::GetValueTag("cStat", resposta))
        .com(QStringLiteral("xMotivo"), registration::GetValueTag("xMotivo", resposta))
        .com(QStringLiteral("cSit"), registration::GetValueTag("cSit", resposta))
        .texto();
}

void ocorrencias(Eventos& eventos, const QVariant& cliente) {
    db::Query q("SELECT SEQUENCIAL_OCORRENCIA_CLIENTE, DATA, USUARIO, HISTORICO, NOME_ARQUIVO, "
                "ARQUIVO FROM KORVA_FIN.OCORRENCIA_CLIENTE "
                "WHERE CODIGO_CLIENTE = :CLIENTE AND TIPO_CONSULTA = 'Z' "
                "ORDER BY SEQUENCIAL_OCORRENCIA_CLIENTE");
    q.bind("CLIENTE", cliente).exec();
    while (q.next())
        eventos.adicionar(
            {momentoDe(q.value("DATA")), Etapa::ConsultaCliente, q.value("USUARIO").toString(),
             shell::tr("Consulta do cliente na SEFAZ"),
             Detalhe()
                 .com({}, q.value("HISTORICO"))
                 .com(shell::tr("Arquivo"), q.value("NOME_ARQUIVO"))
                 .com({}, respostaCadastro(q.value("ARQUIVO").toString()))
                 .texto(),
             onde("KORVA_FIN.OCORRENCIA_CLIENTE", q.value("SEQUENCIAL_OCORRENCIA_CLIENTE"))});
}

void bloqueios(Eventos& eventos, const QVariant& cliente) {
    db::Query q("SELECT ID_HISTORICO_BLOQUEIO, DATA, MOTIVO, TIPO, USUARIO "
                "FROM KORVA_FIN.HISTORICO_BLOQUEIO_CLIENTE WHERE CODIGO_CLIENTE = :CLIENTE "
                "ORDER BY ID_HISTORICO_BLOQUEIO");
    q.bind("CLIENTE", cliente).exec();
    while (q.next())
        eventos.adicionar(
            {momentoDe(q.value("DATA")), Etapa::ConsultaCliente, q.value("USUARIO").toString(),
             q.value("TIPO").toString() == "B" ? shell::tr("Cliente bloqueado")
                                               : shell::tr("Bloqueio do cliente"),
             Detalhe().com({}, q.value("MOTIVO")).com(shell::tr("Tipo"), q.value("TIPO")).texto(),
             onde("KORVA_FIN.HISTORICO_BLOQUEIO_CLIENTE", q.value("ID_HISTORICO_BLOQUEIO"))});
}

void cacheDoDia(Eventos& eventos, const QVariant& cgc) {
    if (cgc.toString().trimmed().isEmpty())
        return;
    db::Query q("SELECT CNPJ, UF, XML, DATA FROM KORVA.CACHE_CADASTRO WHERE CNPJ = :CNPJ "
                "ORDER BY DATA");
    q.bind("CNPJ", cgc.toString()).exec();
    while (q.next())
        eventos.adicionar({momentoDe(q.value("DATA")),
                           Etapa::ConsultaCliente,
                           {},
                           shell::tr("Resposta da SEFAZ guardada no cache do dia"),
                           Detalhe()
                               .com(shell::tr("UF"), q.value("UF"))
                               .com({}, respostaCadastro(q.value("XML").toString()))
                               .texto(),
                           onde("KORVA.CACHE_CADASTRO",
                                q.value("CNPJ").toString() + u'/' + q.value("UF").toString())});
}

void exportacao(Eventos& eventos, const Pedido& p) {
    if (p["ID_PEDIDO_INTEGRACAO"].isNull())
        return;
    const bool enviado = p["SITUACAO_INTEGRACAO"].toString() == "E";
    eventos.adicionar({{},
                       Etapa::Exportacao,
                       {},
                       enviado ? shell::tr("Pedido exportado ao roteirizador")
                               : shell::tr("Registro de integração do pedido"),
                       Detalhe()
                           .com(shell::tr("Layout"), nomeLayout(p["LAYOUT_EXPORTACAO_DADOS"]))
                           .com(shell::tr("Arquivo"), p["NOME_ARQUIVO"])
                           .com(shell::tr("ID Ravex"), p["ID_INTEGRACAO_RAVEX"])
                           .com(shell::tr("Situação da integração"), p["SITUACAO_INTEGRACAO"])
                           .com(shell::tr("Situação do pedido"), p["SITUACAO_PEDIDO"])
                           .texto(),
                       onde("KORVA_VEN.PEDIDO_INTEGRACAO", p["ID_PEDIDO_INTEGRACAO"])});
}

void retornos(Eventos& eventos, qint64 pedido) {
    db::Query q("SELECT R.ID_RETORNO_ROTEIRIZADOR, R.DATA_IMPORTACAO, R.NOME_ARQUIVO, "
                "R.SITUACAO, R.INCONSISTENCIAS, RP.PLACA, RP.ORDEM_CARREGAMENTO, "
                "RP.CODIGO_ROTA_VISILOG, RO.SEQUENCIAL_ROMANEIO "
                "FROM KORVA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO RP "
                "JOIN KORVA_VEN.RETORNO_ROTEIRIZADOR R "
                "ON R.ID_RETORNO_ROTEIRIZADOR = RP.ID_RETORNO_ROTEIRIZADOR "
                "LEFT JOIN KORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = RP.SEQUENCIAL_PEDIDO "
                "LEFT JOIN KORVA_VEN.ROMANEIO RO ON RO.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO "
                "AND RO.ID_RETORNO_ROTEIRIZADOR = R.ID_RETORNO_ROTEIRIZADOR "
                "WHERE RP.SEQUENCIAL_PEDIDO = :PEDIDO ORDER BY R.ID_RETORNO_ROTEIRIZADOR");
    q.bind("PEDIDO", pedido).exec();
    while (q.next()) {
        const QVariant id = q.value("ID_RETORNO_ROTEIRIZADOR");
        const QDateTime importacao = momentoDe(q.value("DATA_IMPORTACAO"));
        eventos.adicionar(
            {importacao,
             Etapa::Retorno,
             {},
             shell::tr("Rota retornada importada"),
             Detalhe()
                 .com(shell::tr("Retorno"), id)
                 .com(shell::tr("Arquivo"), q.value("NOME_ARQUIVO"))
                 .com(shell::tr("Romaneio"), q.value("SEQUENCIAL_ROMANEIO"))
                 .com(shell::tr("Ordem de carregamento"), q.value("ORDEM_CARREGAMENTO"))
                 .com(shell::tr("Placa"), q.value("PLACA"))
                 .com(shell::tr("Rota Visilog"), q.value("CODIGO_ROTA_VISILOG"))
                 .texto(),
             onde("KORVA_VEN.RETORNO_ROTEIRIZADOR", id)});
        const QString recusa = q.value("INCONSISTENCIAS").toString().trimmed();
        if (!recusa.isEmpty()) // the undo the host's package refused keeps its reason
            eventos.adicionar({{},
                               Etapa::Retorno,
                               {},
                               shell::tr("Desfazer a rota recusado"),
                               recusa,
                               onde("KORVA_VEN.RETORNO_ROTEIRIZADOR", id),
                               importacao});
    }
}

void inclusaoNoRomaneio(Eventos& eventos, const Pedido& p) {
    if (p["SEQUENCIAL_ROMANEIO"].isNull())
        return;
    eventos.adicionar(
        {momentoDe(p["DATA_INCLUSAO_ROMANEIO"]), Etapa::Retorno,
         p["USUARIO_INCLUSAO_ROMANEIO"].toString(), shell::tr("Pedido incluído no romaneio"),
         Detalhe()
             .com(shell::tr("Romaneio"), p["SEQUENCIAL_ROMANEIO"])
             .com(shell::tr("Ordem de carregamento"), p["ORDEM_CARREGAMENTO"])
             .com(shell::tr("Rota no monitoramento"), p["ROTA_MONITORAMENTO_ID"])
             .com(shell::tr("Entrega no monitoramento"), p["ID_ENTREGA_MONITORAMENTO"])
             .texto(),
         onde("KORVA_VEN.PEDIDO", p.numero)});
}

} // namespace

void abrirHistoricoPedido(db::Dataset& historico, qint64 numero) {
    const Pedido p = lerPedido(numero);
    Eventos eventos;
    emissao(eventos, p);
    ocorrencias(eventos, p["CODIGO_CLIENTE"]);
    bloqueios(eventos, p["CODIGO_CLIENTE"]);
    cacheDoDia(eventos, p["CGC"]);
    exportacao(eventos, p);
    retornos(eventos, numero);
    inclusaoNoRomaneio(eventos, p);
    lerInconsistenciasRetorno(eventos, "SEQUENCIAL_PEDIDO", numero);
    lerLogIntegracao(eventos, {p["SEQUENCIAL_ROMANEIO"], p["ID_VIAGEM_MONITORAMENTO"],
                               p["ROMANEIO_RAVEX"], numero, p["ID_INTEGRACAO_RAVEX"]});
    lerNotasFiscais(eventos, "SEQUENCIAL_PEDIDO", numero);
    if (!p["SEQUENCIAL_ROMANEIO"].isNull())
        situacaoViagem(eventos, {p["SEQUENCIAL_ROMANEIO"].toLongLong(), p["STATUS_MONITORAMENTO"],
                                 p["ID_VIAGEM_MONITORAMENTO"], p["ID_VIAGEM_TRAFEGUS"],
                                 p["ROMANEIO_RAVEX"]});
    eventos.preencher(historico);
}

} // namespace historico
