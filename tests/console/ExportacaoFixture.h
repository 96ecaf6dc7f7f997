#pragma once

#include "PedidosFixture.h"

#include "db/Dataset.h"
#include "export/ExportacaoPedidos.h"
#include "support/FakeInteracao.h"

#include <QTemporaryDir>
#include <memory>

// The export run on the small host database: an export directory in a temporary folder, no
// registration check, the lists as the window holds them with the given orders marked.
class ExportacaoFixture : public PedidosFixture {
  protected:
    void SetUp() override;

    // The list with the given orders marked and every row shown unless hidden.
    exportacao::EntradaExportacao entrada(console::ListaPedidos tipo, QList<qint64> marcados,
                                          QList<qint64> ocultos = {});
    // The run over the pending (or the sent) list, its question answered Yes.
    exportacao::ResultadoExportacao pendentes(QList<qint64> marcados, QList<qint64> ocultos = {});
    exportacao::ResultadoExportacao enviados(QList<qint64> marcados);

    void layout(int valor);
    // A directory that exists and that the run cannot write into.
    QString diretorioSomenteLeitura();
    // A remittance file named by today's date: DIR/BASE-dd-MM-yyyy[SUFFIX].txt.
    QString nome(const QString& base, const QString& sufixo = {}) const;
    // The file's lines without their CR LF (read as Latin-1).
    static QStringList linhas(const QString& arquivo);
    // "order id situation integration file-name" of each order record.
    QStringList registros();

    testsupport::FakeInteracao pessoa;
    QTemporaryDir pasta;
    QString diretorio;
    std::unique_ptr<db::Dataset> marcada;
    int atualizacoes = 0;
};
