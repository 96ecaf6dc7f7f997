#include "registration/RegistrosConsultaSefaz.h"

#include "db/Pipeline.h"
#include "registration/LinhasJson.h"

#include <QRegularExpression>
#include <functional>

namespace registration {

QString nomeArquivoOcorrencia(const QString& cgc, const QString& resposta, const QDate& hoje) {
    // The date is eight digits, day first, so answers for the same cgc on the same day share a
    // name. An empty answer gives an empty name, which is stored as null.
    return resposta.isEmpty() ? QString() : cgc + hoje.toString("ddMMyyyy") + ".xml";
}

QString textoArquivoOcorrencia(const QString& resposta) {
    if (resposta.isEmpty())
        return {};
    // The two-character break is tried first; otherwise a CR LF pair would count as two breaks and
    // add a blank line.
    static const QRegularExpression quebra("\r\n|\r|\n");
    QStringList linhas = resposta.split(quebra);
    // split returns at least one element, so last() has something to read. Only one empty tail is
    // dropped, and further blank lines at the end stay.
    if (linhas.last().isEmpty())
        linhas.removeLast(); // the answer's own final line end
    // Every line ends in CR LF, the last included, so "a\nb" and "a\nb\n" both become
    // "a\r\nb\r\n".
    return linhas.join("\r\n") + "\r\n";
}

namespace {

// One statement run on its own.
void gravarSo(const std::function<void(db::Pipeline&)>& enfileirar) {
    db::Pipeline fila;
    enfileirar(fila);
    fila.run();
}

} // namespace

void enfileirarOcorrenciasCliente(db::Pipeline& fila, const QList<OcorrenciaCliente>& ocorrencias,
                                  const QDate& hoje) {
    if (ocorrencias.isEmpty())
        return;
    LinhasJson linhas;
    for (const OcorrenciaCliente& ocorrencia : ocorrencias)
        linhas.add(
            {{"cliente", LinhasJson::numero(ocorrencia.codigoCliente)},
             {"nome", LinhasJson::textoOuNulo(
                          nomeArquivoOcorrencia(ocorrencia.cgc, ocorrencia.resposta, hoje))},
             {"arquivo", LinhasJson::textoOuNulo(textoArquivoOcorrencia(ocorrencia.resposta))}});
    const db::Dialect& dialeto = db::Connection::dataBase().dialect();
    fila.add("INSERT INTO KORVA_FIN.OCORRENCIA_CLIENTE (SEQUENCIAL_OCORRENCIA_CLIENTE, "
             "CODIGO_CLIENTE, DATA, TIPO_CONSULTA, TIPO_OCORRENCIA, HISTORICO, "
             "DATA_CRIACAO, USUARIO, NOME_ARQUIVO, ARQUIVO)\nSELECT " +
                 dialeto.nextValue("KORVA_FIN.SQ_OCORRENCIA_CLIENTE") + ", o.cliente, " +
                 dialeto.serverTime() + ", 'Z', 0, :HISTORICO, " + dialeto.serverTime() + ", " +
                 dialeto.sessionUser() + ", o.nome, o.arquivo\nFROM " +
                 dialeto.jsonRows(":OCORRENCIAS", "o",
                                  {{"cliente", "bigint"}, {"nome", "text"}, {"arquivo", "text"}}),
             {{"HISTORICO", QString("Consulta Automática Sefaz")}, {"OCORRENCIAS", linhas.text()}});
}

void gravarOcorrenciaCliente(const QVariant& codigoCliente, const QString& cgc,
                             const QString& resposta, const QDate& hoje) {
    gravarSo([&](db::Pipeline& fila) {
        enfileirarOcorrenciasCliente(fila, {{codigoCliente, cgc, resposta}}, hoje);
    });
}

void enfileirarHistoricosBloqueio(db::Pipeline& fila, const QVariantList& codigosCliente) {
    if (codigosCliente.isEmpty())
        return;
    LinhasJson linhas;
    for (const QVariant& cliente : codigosCliente)
        linhas.add({{"cliente", LinhasJson::numero(cliente)}});
    const db::Dialect& dialeto = db::Connection::dataBase().dialect();
    fila.add("INSERT INTO KORVA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, "
             "DATA, MOTIVO, TIPO, CODIGO_CLIENTE, USUARIO, TIPO_MOTIVO)\nSELECT " +
                 dialeto.nextValue("KORVA_FIN.SQ_HISTORICO_BLOQUEIO_CLIENTE") + ", " +
                 dialeto.serverTime() + ", :MOTIVO, 'B', b.cliente, " + dialeto.sessionUser() +
                 ", 7\nFROM " + dialeto.jsonRows(":BLOQUEIOS", "b", {{"cliente", "bigint"}}),
             {{"MOTIVO", QString("NEGATIVADO - INATIVO NA SEFAZ")}, {"BLOQUEIOS", linhas.text()}});
}

void gravarHistoricoBloqueio(const QVariant& codigoCliente) {
    gravarSo([&](db::Pipeline& fila) { enfileirarHistoricosBloqueio(fila, {codigoCliente}); });
}

void enfileirarSituacoesSintegra(db::Pipeline& fila, const QVariantList& sequenciaisPedido,
                                 const QString& situacao) {
    if (sequenciaisPedido.isEmpty())
        return;
    LinhasJson linhas;
    for (const QVariant& pedido : sequenciaisPedido)
        linhas.add({{"pedido", LinhasJson::numero(pedido)}});
    const db::Dialect& dialeto = db::Connection::dataBase().dialect();
    fila.add("UPDATE KORVA_VEN.PEDIDO SET SITUACAO_SINTEGRA = :SITUACAO "
             "WHERE SEQUENCIAL_PEDIDO IN (SELECT p.pedido FROM " +
                 dialeto.jsonRows(":PEDIDOS", "p", {{"pedido", "bigint"}}) + ")",
             {{"SITUACAO", situacao}, {"PEDIDOS", linhas.text()}});
}

void atualizarSituacaoSintegra(const QVariant& sequencialPedido, const QString& situacao) {
    gravarSo([&](db::Pipeline& fila) {
        enfileirarSituacoesSintegra(fila, {sequencialPedido}, situacao);
    });
}

} // namespace registration
