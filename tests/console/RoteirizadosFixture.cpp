/*
 * Seeds one returned route with its vehicle, clients, orders and two manifests, from small helpers
 * that each write a single kind of record. The route is built in dependency order: master data,
 * then orders, then the return record and the manifests, and last the links between them. The
 * values are chosen so that sorting by order number, sorting by loading order, missing vehicles
 * and missing coordinates give different results in the tests.
 */
#include "RoteirizadosFixture.h"

#include "db/Query.h"

// The argument reaches manifest 100 alone; 101 keeps the default 0 and also has no vehicle.
void RoteirizadosFixture::rotaDeDoisRomaneios(int expedido) {
    insert("KORVA_FRO.MODELO", {{"CODIGO_MODELO", 1}, {"DESCRICAO", "ACCELO"}});
    insert("KORVA_FRO.PROPRIETARIO", {{"CODIGO_PROPRIETARIO", 1}, {"DESCRICAO", "FROTA PROPRIA"}});
    insert("KORVA_FRO.EQUIPAMENTO", {{"CODIGO_EQUIPAMENTO", 1},
                                     {"NUMERO_PLACA", "ABC-1234"},
                                     {"ATIVO_INATIVO", "A"},
                                     {"CODIGO_MODELO", 1},
                                     {"CODIGO_PROPRIETARIO", 1}});
    // Without a WHERE this changes every client present so far, so client 11 must be added
    // afterwards to stay without coordinates. One value has a decimal point and the other a comma,
    // and readers of these text columns have to accept both.
    db::execute("UPDATE KORVA_FIN.CLIENTE SET LATITUDE = '-15.62', LONGITUDE = '-56,08'");
    cliente(11);
    // Order 2 points to this place, so two orders of client 10 get different positions on the map.
    insert("KORVA_FIN.LOCAL_ENTREGA", {{"SEQUENCIAL_LOCAL_ENTREGA", 900},
                                       {"CODIGO_CLIENTE", 10},
                                       {"LATITUDE", "-15.60"},
                                       {"LONGITUDE", "-56.10"}});
    pedido(1, {{"VALOR", 10.5}});
    pedido(2, {{"VALOR", 20}, {"SEQUENCIAL_LOCAL_ENTREGA", 900}});
    pedido(3, {{"VALOR", 30}, {"CODIGO_CLIENTE", 11}});
    retorno(1, momento(10), bytesDoArquivo());
    romaneio(100, 1, 1, expedido);
    romaneio(101, 1, QVariant());
    // Loading order runs against the order numbers: order 2 is loaded first and order 1 second.
    atribuir(1, 2, 100, 1);
    atribuir(2, 1, 100, 2);
    atribuir(3, 3, 101, 1);
}

// With the default arguments the row holds a null file, which is how tests get a record without a
// stored answer. The status is fixed to "F", listed as "Finalizado".
void RoteirizadosFixture::retorno(qint64 id, const QDateTime& importacao, const QVariant& arquivo,
                                  const QString& nome) {
    insert("KORVA_VEN.RETORNO_ROTEIRIZADOR", {{"ID_RETORNO_ROTEIRIZADOR", id},
                                              {"CODIGO_EMPRESA", 1},
                                              {"DATA_IMPORTACAO", importacao},
                                              {"SITUACAO", "F"},
                                              {"NOME_ARQUIVO", nome},
                                              {"ARQUIVO", arquivo}});
}

// Departure is fixed at day 11, 07:30; a null vehicle gives a manifest without plate, model or
// owner.
void RoteirizadosFixture::romaneio(qint64 numero, qint64 idRetorno, const QVariant& veiculo,
                                   int expedido, const QVariant& desenho) {
    insert("KORVA_VEN.ROMANEIO", {{"SEQUENCIAL_ROMANEIO", numero},
                                  {"CODIGO_EMPRESA", 1},
                                  {"DATA_SAIDA", momento(11, 0)},
                                  {"HORA_SAIDA", "07:30"},
                                  {"CODIGO_VEICULO", veiculo},
                                  {"EXPEDIDO", expedido},
                                  {"POLYLINE_ROTEIRIZADOR", desenho},
                                  {"ID_RETORNO_ROTEIRIZADOR", idRetorno}});
}

// Records the link twice, on the order itself and in the return's own table. The order must exist
// already, since the update would otherwise match no row without failing. The return is fixed to
// record 1, so the manifest passed should belong to it.
void RoteirizadosFixture::atribuir(qint64 id, qint64 pedido, qint64 romaneio, int ordem) {
    db::execute("UPDATE KORVA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = :r, ORDEM_CARREGAMENTO = :o "
                "WHERE SEQUENCIAL_PEDIDO = :p",
                {{"r", romaneio}, {"o", ordem}, {"p", pedido}});
    insert("KORVA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO", {{"ID_RETORNO_ROTEIRIZADOR_PEDIDO", id},
                                                     {"ID_RETORNO_ROTEIRIZADOR", 1},
                                                     {"CODIGO_EMPRESA", 1},
                                                     {"SEQUENCIAL_PEDIDO", pedido},
                                                     {"ORDEM_CARREGAMENTO", ordem}});
}
