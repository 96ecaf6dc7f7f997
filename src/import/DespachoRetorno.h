#pragma once

#include "import/ImportacaoArquivo.h"

#include <QDate>
#include <QVariant>
#include <functional>
#include <optional>

namespace importacao {

// What the return dispatch reads from a company's sales parameters.
struct ParametrosRetorno {
    int layout = 0;                     // LAYOUT_EXPORTACAO_DADOS
    QVariant idTipoDespesaPedagio;      // ID_TIPO_DESPESA_PEDAGIO, 0 when null
    bool monitoramentoPathfind = false; // UTILIZA_MONITORAMENTO_VIAGEM 1 and LAYOUT_INTEGRACAO "P"
};
ParametrosRetorno lerParametrosRetorno(int codigoEmpresa);

// The answer file of the company's layout (Pathfind, its monitoring layout, or Roadnet)
// imported; a company of another layout is a shell::Erro.
ResultadoImportacao importarArquivoRetorno(int codigoEmpresa, const QString& caminho);

// The run over a Visilog routes answer: processaRetornoVisilog, or the window's own.
using ProcessarRotasVisilog = std::function<ResultadoImportacao(const QString& arquivoJSon)>;

// The Visilog routes of a period fetched and imported by `processar` (processaRetornoVisilog
// when none is given). A company of another layout is a shell::Erro, before any request. An
// answer of exactly "[]" gives the no-routes warning and nullopt; one whose envelope is not well
// formed ends through the general failure path (result -1, nothing written).
std::optional<ResultadoImportacao>
importarRotasVisilog(int codigoEmpresa, const QString& dataInicial, const QString& dataFinal,
                     const ProcessarRotasVisilog& processar = {});

// The orders a run assigned (rows of its returned-route record).
int pedidosAtribuidos(qint64 idRetorno);

} // namespace importacao
