/*
 * Chooses how a company's planner answer is imported from the layout in its sales parameters.
 * Answer files go through the format found for that layout to processaRetorno, while Visilog
 * routes are fetched for a period and passed on as text. Both entry points read the parameters
 * first and refuse an unsuitable layout before touching file or service.
 */
#include "import/DespachoRetorno.h"

#include "db/Query.h"
#include "import/ErroFormato.h"
#include "import/ImportacaoVisilog.h"
#include "import/ServicoRotasVisilog.h"
#include "shell/Interacao.h"

namespace importacao {

// A company without a parameter row gets the defaults: layout 0, an invalid expense type and no
// monitoring.
ParametrosRetorno lerParametrosRetorno(int codigoEmpresa) {
    db::Query q("SELECT LAYOUT_EXPORTACAO_DADOS, ID_TIPO_DESPESA_PEDAGIO, "
                "UTILIZA_MONITORAMENTO_VIAGEM, LAYOUT_INTEGRACAO FROM KORVA_VEN.PARAMETROS "
                "WHERE CODIGO_EMPRESA = :e");
    q.bind("e", codigoEmpresa).exec();
    ParametrosRetorno p;
    if (!q.next())
        return p;
    p.layout = q.value(0).toInt();
    p.idTipoDespesaPedagio = q.value(1).isNull() ? QVariant(0) : q.value(1);
    // Both conditions are needed; monitoring switched on with another integration layout still
    // reads the ordinary format.
    p.monitoramentoPathfind = q.value(2).toInt() == 1 && q.value(3).toString() == "P";
    return p;
}

ResultadoImportacao importarArquivoRetorno(int codigoEmpresa, const QString& caminho) {
    const ParametrosRetorno p = lerParametrosRetorno(codigoEmpresa);
    const FormatoRetorno* formato = formatoDoLayout(p.layout, p.monitoramentoPathfind);
    if (!formato)
        throw shell::Erro(tr("O layout de exportação da empresa %1 (%2) não importa arquivos "
                             "de retorno.")
                              .arg(codigoEmpresa)
                              .arg(p.layout));
    return processaRetorno(*formato, caminho, codigoEmpresa, p.idTipoDespesaPedagio);
}

std::optional<ResultadoImportacao> importarRotasVisilog(int codigoEmpresa,
                                                        const QString& dataInicial,
                                                        const QString& dataFinal,
                                                        const ProcessarRotasVisilog& processar) {
    const int layout = lerParametrosRetorno(codigoEmpresa).layout;
    if (layout != 2)
        throw shell::Erro(tr("O layout de exportação da empresa %1 (%2) não importa as rotas "
                             "Visilog.")
                              .arg(codigoEmpresa)
                              .arg(layout));
    QString resposta;
    try {
        resposta = buscarRotasVisilog(codigoEmpresa, dataInicial, dataFinal);
    } catch (const RespostaMalformada& e) {
        // Only a malformed envelope is handled here; other exceptions reach the caller. Returning
        // -1 rather than nullopt lets the caller tell a failed run from a period without routes.
        shell::interacao().error(mensagemFalhaGeral(e.text()));
        return ResultadoImportacao{-1, {}};
    }
    // The comparison is exact, so any other text, even "[ ]", goes on to processing.
    if (resposta == "[]") {
        shell::interacao().warning(tr("Não foi Encontrada rotas Ativas nesse Período!"));
        return std::nullopt;
    }
    // An empty std::function tests false, which is how the default argument selects the standard
    // run.
    return processar ? processar(resposta) : processaRetornoVisilog(resposta, codigoEmpresa);
}

// An id without assigned orders gives 0.
int pedidosAtribuidos(qint64 idRetorno) {
    return db::scalar("SELECT COUNT(*) FROM KORVA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO "
                      "WHERE ID_RETORNO_ROTEIRIZADOR = :id",
                      {{"id", idRetorno}})
        .toInt();
}

} // namespace importacao
