#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class QIODevice;

namespace shell {
class EscritorWindows1252;
}

namespace exportacao {

// What a remittance writer hands back: the full name of its (first) file, empty when the
// failure came before the name was built, and whether every record was written.
struct ResultadoRemessa {
    QString arquivo;
    QStringList arquivos; // every file created, in the order of the writer's bases
    bool gerado = false;
};

// One remittance of the planners: the queries it reads, the files it writes and the line of
// each record. The sequence around it (queries, directory, names, progress, the error message,
// closing) is gerarRemessa's, written once for every writer.
class EscritorRemessa {
  public:
    virtual ~EscritorRemessa() = default;

    // Subject of the error message: "clientes", "produtos", "pedidos", "veículos".
    virtual QString assunto() const = 0;
    // Base names of the files written side by side, in order ("REMESSA_CLIENTE"; or "Pedido"
    // and "Produto"); the first is the file the progress names and the caller gets back.
    virtual QStringList bases() const = 0;
    // Closes the queries, sets their parameters and opens them.
    virtual void abrirConsultas() = 0;
    // Records the progress counts.
    virtual int registros() const = 0;
    // Writes the record of the given index to the files, given in the order of bases().
    virtual void escreverRegistro(int indice,
                                  const QList<shell::EscritorWindows1252*>& arquivos) = 0;
    // The closing step after the last record (messages, hiding the progress).
    virtual void concluir() {}
    virtual void fecharConsultas() = 0;

    // The body alone, over open queries: every record to the given devices.
    void escrever(const QList<QIODevice*>& destinos);
};

// Runs a writer in the frame: opens its queries, creates the directory with its parents, names
// each file by the server date with the first free "_k", creates them as new files, reports
// progress through the Interacao port, writes every record and runs the closing step. Any
// failure is shown as "Não foi possível gerar o arquivo de remessa para <subject>! ..." and
// the caller goes on. Files and queries are closed on every path.
ResultadoRemessa gerarRemessa(EscritorRemessa& escritor, const QString& diretorio);

// directory + separator + base + "-dd-mm-yyyy" + ".txt", or with "_k" before ".txt" for the
// first k = 1, 2, ... naming no existing file. The separator follows the directory as it is
// configured, also when it already ends with one.
QString nomeArquivoRemessa(const QString& diretorio, const QString& base, const QDate& dia);

// The error message of a writer.
QString mensagemFalhaRemessa(const QString& assunto, const QString& erro);

} // namespace exportacao
