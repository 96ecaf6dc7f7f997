#pragma once

#include "export/EscritorRemessa.h"

#include <QDate>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>

namespace db {
class Dataset;
}

// The export run: the marked orders of the pending or the sent list turned into entries, the
// remittance of the company's planner written into the export directory and every exported
// order recorded as sent.
namespace exportacao {

class ListaEntradas;

// What the window (or the command line) hands the run.
struct EntradaExportacao {
    int empresa = 0;
    QDate inicio, fim;
    QVariant layout;                      // LAYOUT_EXPORTACAO_DADOS as read; null reads 0
    QString diretorio;                    // CAMINHO_GRAVACAO_ARQUIVO_EXP as read, untrimmed
    db::Dataset* pedidos = nullptr;       // the list with its marks (SELECIONADO = 1)
    QVector<int> linhasVisiveis;          // the list's rows shown by its grid, in display order
    std::function<void()> atualizarLista; // refresh of the list after the records
};

// What the run did: the files the writers produced, the records written and whether it got
// to the end with every writer successful.
struct ResultadoExportacao {
    QStringList arquivos;
    int registros = 0;
    bool concluida = false;
    bool nadaAEnviar = false; // the list had no order (or another run sent them all meanwhile)
};

ResultadoExportacao gerarArquivosPendentes(const EntradaExportacao& entrada);
ResultadoExportacao gerarArquivosEnviados(const EntradaExportacao& entrada);

// The writers of the generic router, Visilog and Roadnet, as the run calls them (a test may put
// others in their place).
struct EscritoresPlanejadores {
    // Entry list, kind (0 generic orders, 1 generic clients, 2 Visilog orders, 3 Visilog
    // clients), export directory; gives the file name without directory.
    std::function<QString(ListaEntradas&, int, const QString&)> gerarArquivo;
    std::function<ResultadoRemessa(const QString&, int, db::Dataset&, const QDate&, const QDate&)>
        gerarRemessaClientesRoadnet;
    std::function<ResultadoRemessa(const QString&, int, db::Dataset&, const QDate&, const QDate&,
                                   db::Dataset&)>
        gerarRemessaPedidosRoadnet;
};
EscritoresPlanejadores& escritoresPlanejadores();

} // namespace exportacao
