#include "console/FolhaRomaneio.h"

#include "console/ListasPedidos.h"
#include "console/MapaRota.h"
#include "db/Connection.h"
#include "db/Dialect.h"
#include "db/Query.h"

namespace console {

namespace {

const char* const kSqlCabecalhos =
    "SELECT RO.SEQUENCIAL_ROMANEIO, RO.DATA_SAIDA, RO.HORA_SAIDA, M.DESCRICAO, "
    "COALESCE(E.NUMERO_PLACA, RO.PLACA_VEICULO), T.RAZAO_SOCIAL, F.NOME "
    "FROM KORVA_VEN.ROMANEIO RO "
    "LEFT JOIN KORVA_FRO.EQUIPAMENTO E ON E.CODIGO_EQUIPAMENTO = RO.CODIGO_VEICULO "
    "LEFT JOIN KORVA_FRO.MODELO M ON M.CODIGO_MODELO = E.CODIGO_MODELO "
    "LEFT JOIN KORVA_VEN.TRANSPORTADORA T "
    "ON T.SEQUENCIAL_TRANSPORTADORA = RO.SEQUENCIAL_TRANSPORTADORA "
    "LEFT JOIN KORVA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = RO.CODIGO_MOTORISTA "
    "WHERE RO.SEQUENCIAL_ROMANEIO IN (SELECT P.SEQUENCIAL_ROMANEIO "
    "FROM KORVA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO R "
    "JOIN KORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = R.SEQUENCIAL_PEDIDO "
    "WHERE R.ID_RETORNO_ROTEIRIZADOR = :ID) ";

QString doLocal(const char* coluna) {
    return QString("CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.%1 ELSE LE.%1 END")
        .arg(coluna);
}

QString sqlParadas(const db::Dialect& d) {
    return QString("SELECT P.SEQUENCIAL_ROMANEIO, P.ORDEM_CARREGAMENTO, P.SEQUENCIAL_PEDIDO, "
                   "C.CODIGO_CLIENTE, P.SEQUENCIAL_LOCAL_ENTREGA, C.RAZAO_SOCIAL, %1, %2, %3, "
                   "%4, %5, %6(C.ID_ENTIDADE, NULL), COALESCE(T.PESO, 0), COALESCE(T.VOLUMES, 0) "
                   "FROM KORVA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO R "
                   "JOIN KORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = R.SEQUENCIAL_PEDIDO "
                   "JOIN KORVA_FIN.CLIENTE C "
                   "ON C.CODIGO_CLIENTE = COALESCE(P.CODIGO_CLIENTE_REMESSA, P.CODIGO_CLIENTE) "
                   "LEFT JOIN KORVA_FIN.LOCAL_ENTREGA LE "
                   "ON LE.SEQUENCIAL_LOCAL_ENTREGA = P.SEQUENCIAL_LOCAL_ENTREGA "
                   "LEFT JOIN (SELECT I.SEQUENCIAL_PEDIDO, SUM(%7) PESO, SUM(%8) VOLUMES "
                   "FROM KORVA_VEN.ITEM_PEDIDO I "
                   "JOIN KORVA_VEN.PRODUTO PR ON PR.CODIGO_PRODUTO = I.CODIGO_PRODUTO "
                   "WHERE I.SEQUENCIAL_PEDIDO IN (SELECT SEQUENCIAL_PEDIDO "
                   "FROM KORVA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO WHERE ID_RETORNO_ROTEIRIZADOR = "
                   ":ID_ITENS) GROUP BY I.SEQUENCIAL_PEDIDO) T "
                   "ON T.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO "
                   "WHERE R.ID_RETORNO_ROTEIRIZADOR = :ID ")
        .arg(doLocal("ENDERECO"), doLocal("NUMERO"), doLocal("BAIRRO"), doLocal("CIDADE"),
             doLocal("UF"), d.program("KORVA_VEN.PKG_ENTIDADE.TELEFONE_ENTIDADE"), sqlPesoItem(),
             sqlVolumesItem());
}

const char* const kOrdemParadas =
    "ORDER BY P.SEQUENCIAL_ROMANEIO, CASE WHEN P.ORDEM_CARREGAMENTO IS NULL THEN 1 ELSE 0 END, "
    "P.ORDEM_CARREGAMENTO, P.SEQUENCIAL_PEDIDO";

QString doRomaneio(std::optional<qint64> romaneio, const char* coluna) {
    return romaneio ? QString("AND %1 = :ROMANEIO ").arg(coluna) : QString();
}

void lerCabecalhos(QVector<mapa::FolhaRomaneio>& folhas, qint64 id,
                   std::optional<qint64> romaneio) {
    db::Query q(QString(kSqlCabecalhos) + doRomaneio(romaneio, "RO.SEQUENCIAL_ROMANEIO") +
                "ORDER BY RO.SEQUENCIAL_ROMANEIO");
    q.bind("ID", id);
    if (romaneio)
        q.bind("ROMANEIO", *romaneio);
    q.exec();
    while (q.next()) {
        mapa::FolhaRomaneio folha;
        folha.romaneio = q.value(0).toLongLong();
        folha.data = q.value(1).toDate();
        folha.hora = q.value(2).toString();
        folha.veiculo = q.value(3).toString();
        folha.placa = q.value(4).toString();
        folha.transportadora = q.value(5).toString();
        folha.motorista = q.value(6).toString();
        folhas.append(folha);
    }
}

mapa::FolhaRomaneio* folhaDe(QVector<mapa::FolhaRomaneio>& folhas, qint64 romaneio) {
    for (mapa::FolhaRomaneio& folha : folhas)
        if (folha.romaneio == romaneio)
            return &folha;
    return nullptr;
}

// The orders of each manifest as stops: an order of the same delivery client and place as the
// one before joins its stop.
void lerParadas(QVector<mapa::FolhaRomaneio>& folhas, qint64 id, std::optional<qint64> romaneio) {
    const db::Dialect& dialeto = db::Connection::dataBase().dialect();
    db::Query q(sqlParadas(dialeto) + doRomaneio(romaneio, "P.SEQUENCIAL_ROMANEIO") +
                kOrdemParadas);
    q.bind("ID", id).bind("ID_ITENS", id);
    if (romaneio)
        q.bind("ROMANEIO", *romaneio);
    q.exec();
    QPair<QVariant, QVariant> anterior;
    mapa::FolhaRomaneio* anteriorFolha = nullptr;
    while (q.next()) {
        mapa::FolhaRomaneio* folha = folhaDe(folhas, q.value(0).toLongLong());
        if (!folha)
            continue;
        const QPair<QVariant, QVariant> lugar{q.value(3), q.value(4)};
        if (folha != anteriorFolha || lugar != anterior || folha->paradas.isEmpty()) {
            mapa::ParadaFolha parada;
            parada.ordem = q.value(1).toInt();
            parada.cliente = q.value(5).toString();
            parada.endereco = enderecoEmUmaLinha(q.value(6).toString(), q.value(7).toString(),
                                                 q.value(8).toString(), q.value(9).toString(),
                                                 q.value(10).toString());
            parada.telefone = q.value(11).toString();
            folha->paradas.append(parada);
        }
        mapa::ParadaFolha& parada = folha->paradas.back();
        parada.pedidos.append(q.value(2).toLongLong());
        parada.peso += q.value(12).toDouble();
        parada.volumes += q.value(13).toDouble();
        anterior = lugar;
        anteriorFolha = folha;
    }
}

} // namespace

QVector<mapa::FolhaRomaneio> lerFolhasRetorno(qint64 idRetorno, std::optional<qint64> romaneio) {
    QVector<mapa::FolhaRomaneio> folhas;
    lerCabecalhos(folhas, idRetorno, romaneio);
    lerParadas(folhas, idRetorno, romaneio);
    for (const mapa::MapaRomaneio& mapa : lerMapasRetorno(idRetorno))
        if (mapa::FolhaRomaneio* folha = folhaDe(folhas, mapa.romaneio))
            folha->mapa = mapa;
    return folhas;
}

} // namespace console
