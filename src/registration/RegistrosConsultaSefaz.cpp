#include "registration/RegistrosConsultaSefaz.h"

#include "db/Query.h"

#include <QRegularExpression>

namespace registration {

namespace {

// Empty texts are stored as null, as the host's database does.
QVariant textoOuNulo(const QString& texto) {
    return texto.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(texto);
}

} // namespace

QString nomeArquivoOcorrencia(const QString& cgc, const QString& resposta, const QDate& hoje) {
    return resposta.isEmpty() ? QString() : cgc + hoje.toString("ddMMyyyy") + ".xml";
}

QString textoArquivoOcorrencia(const QString& resposta) {
    if (resposta.isEmpty())
        return {};
    static const QRegularExpression quebra("\r\n|\r|\n");
    QStringList linhas = resposta.split(quebra);
    if (linhas.last().isEmpty())
        linhas.removeLast(); // the answer's own final line end
    return linhas.join("\r\n") + "\r\n";
}

void gravarOcorrenciaCliente(const QVariant& codigoCliente, const QString& cgc,
                             const QString& resposta, const QDate& hoje) {
    db::Query query;
    const db::Dialect& dialeto = query.dialect();
    query.prepare("INSERT INTO KORVA_FIN.OCORRENCIA_CLIENTE (SEQUENCIAL_OCORRENCIA_CLIENTE, "
                  "CODIGO_CLIENTE, DATA, TIPO_CONSULTA, TIPO_OCORRENCIA, HISTORICO, "
                  "DATA_CRIACAO, USUARIO, NOME_ARQUIVO, ARQUIVO)\nVALUES (" +
                  dialeto.nextValue("KORVA_FIN.SQ_OCORRENCIA_CLIENTE") + ", :CODIGO_CLIENTE, " +
                  dialeto.serverTime() + ", 'Z', 0, :HISTORICO, " + dialeto.serverTime() + ", " +
                  dialeto.sessionUser() + ", :NOME_ARQUIVO, :ARQUIVO)");
    query.bind("CODIGO_CLIENTE", codigoCliente)
        .bind("HISTORICO", QString("Consulta Automática Sefaz"))
        .bind("NOME_ARQUIVO", textoOuNulo(nomeArquivoOcorrencia(cgc, resposta, hoje)))
        .bind("ARQUIVO", textoOuNulo(textoArquivoOcorrencia(resposta)))
        .exec();
}

void gravarHistoricoBloqueio(const QVariant& codigoCliente) {
    db::Query query;
    const db::Dialect& dialeto = query.dialect();
    query.prepare("INSERT INTO KORVA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, "
                  "DATA, MOTIVO, TIPO, CODIGO_CLIENTE, USUARIO, TIPO_MOTIVO)\nVALUES (" +
                  dialeto.nextValue("KORVA_FIN.SQ_HISTORICO_BLOQUEIO_CLIENTE") + ", " +
                  dialeto.serverTime() + ", :MOTIVO, 'B', :CODIGO_CLIENTE, " +
                  dialeto.sessionUser() + ", 7)");
    query.bind("MOTIVO", QString("NEGATIVADO - INATIVO NA SEFAZ"))
        .bind("CODIGO_CLIENTE", codigoCliente)
        .exec();
}

void atualizarSituacaoSintegra(const QVariant& sequencialPedido, const QString& situacao) {
    db::execute("UPDATE KORVA_VEN.PEDIDO SET SITUACAO_SINTEGRA = :SITUACAO "
                "WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO",
                {{"SITUACAO", situacao}, {"SEQUENCIAL_PEDIDO", sequencialPedido}});
}

} // namespace registration
