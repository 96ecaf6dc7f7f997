/*
 * Runs a remittance from open queries to closed files, leaving the content of each record to the
 * writer it is given. The frame opens the queries, settles every file name, creates the files,
 * passes each record index with all the destinations to the writer, and then runs its closing
 * step. A standard exception on the way becomes a message and a result with gerado false, which
 * callers must check before recording orders as sent. Local objects close files and queries on
 * every exit.
 */
#include "export/EscritorRemessa.h"

#include "export/DiretorioRemessa.h"
#include "export/FormatarCampo.h"
#include "shell/Erro.h"
#include "shell/Interacao.h"
#include "shell/MotivoSistema.h"
#include "shell/QueryHelpers.h"
#include "text/TextUtils.h"
#include "text/TextoWindows1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>
#include <vector>

namespace exportacao {

namespace {

// The files of one run, closed when it ends whatever happens.
struct Arquivos {
    // Members are destroyed in reverse order, so the encoders go before the files they write to;
    // keep the files declared first.
    std::vector<std::unique_ptr<QFile>> arquivos;
    std::vector<std::unique_ptr<shell::EscritorWindows1252>> escritores;
    QList<shell::EscritorWindows1252*> destinos;

    void criar(const QString& nome) {
        auto arquivo = std::make_unique<QFile>(nome);
        // NewOnly makes the open fail if another run created the same name after nomeLivre looked,
        // so that file is not overwritten.
        if (!arquivo->open(QIODevice::WriteOnly | QIODevice::NewOnly))
            throw shell::Erro(tr("Não foi possível criar o arquivo %1: %2")
                                  .arg(QDir::toNativeSeparators(nome),
                                       shell::motivoDoSistema(arquivo->errorString())));
        escritores.push_back(std::make_unique<shell::EscritorWindows1252>(*arquivo));
        destinos << escritores.back().get();
        arquivos.push_back(std::move(arquivo));
    }
};

// The writer's queries are closed when the run ends, also after a failure.
class ConsultasAbertas {
  public:
    explicit ConsultasAbertas(EscritorRemessa& escritor) : escritor_(escritor) {}
    ~ConsultasAbertas() {
        // A destructor is noexcept by default, so an exception leaving it would end the program.
        try {
            escritor_.fecharConsultas();
        } catch (...) {
        }
    }
    ConsultasAbertas(const ConsultasAbertas&) = delete;
    ConsultasAbertas& operator=(const ConsultasAbertas&) = delete;

  private:
    EscritorRemessa& escritor_;
};

void escreverRegistros(EscritorRemessa& escritor,
                       const QList<shell::EscritorWindows1252*>& destinos, const QString& rotulo) {
    shell::Interacao& pessoa = shell::interacao();
    const int total = escritor.registros();
    pessoa.progress("...", total, 0);
    pessoa.processEvents();
    for (int i = 0; i < total; ++i) {
        pessoa.progress(rotulo, total, i);
        escritor.escreverRegistro(i, destinos);
        pessoa.processEvents();
    }
}

} // namespace

// The queries must already be open; this path neither closes them nor calls concluir(), and it
// shows no progress.
void EscritorRemessa::escrever(const QList<QIODevice*>& destinos) {
    std::vector<std::unique_ptr<shell::EscritorWindows1252>> escritores;
    QList<shell::EscritorWindows1252*> linhas;
    for (QIODevice* destino : destinos) {
        escritores.push_back(std::make_unique<shell::EscritorWindows1252>(*destino));
        linhas << escritores.back().get();
    }
    for (int i = 0, total = registros(); i < total; ++i)
        escreverRegistro(i, linhas);
}

QString nomeArquivoRemessa(const QString& diretorio, const QString& base, const QDate& dia) {
    // Slashes would act as directory separators in the name; 5 March 2024 becomes 05-03-2024.
    const QString data = shell::TrocaCaractere(dia.toString("dd/MM/yyyy"), u'/', u'-');
    return nomeLivre(diretorio + QDir::separator() + base + "-" + data, ".txt");
}

QString mensagemFalhaRemessa(const QString& assunto, const QString& erro) {
    // Both values go in one arg call, so a %1 inside the error text is not taken as a placeholder.
    return tr("Não foi possível gerar o arquivo de remessa para %1! \rOcorreu o seguinte erro: %2")
        .arg(tr(assunto.toUtf8().constData()), erro);
}

ResultadoRemessa gerarRemessa(EscritorRemessa& escritor, const QString& diretorio) {
    ResultadoRemessa resultado;
    // Declared before the files and outside the try, so the files close first and the queries
    // last, both after any error message.
    ConsultasAbertas consultas(escritor);
    Arquivos arquivos;
    try {
        escritor.abrirConsultas();
        QDir().mkpath(diretorio);
        const QDate dia = shell::DataServidor().date();
        QStringList nomes;
        for (const QString& base : escritor.bases()) {
            nomes << nomeArquivoRemessa(diretorio, base, dia);
            // Set before any file is created, so a later failure still returns the name.
            if (resultado.arquivo.isEmpty())
                resultado.arquivo = nomes.first();
        }
        for (const QString& nome : nomes) {
            arquivos.criar(nome);
            resultado.arquivos << nome;
        }
        // The label takes the first name, so bases() must return at least one.
        escreverRegistros(escritor, arquivos.destinos,
                          tr("Gerando arquivo %1...").arg(nomes.first()));
        escritor.concluir();
        // Reached only after the closing step; after a failure arquivos may still list files that
        // were created but cut short.
        resultado.gerado = true;
    } catch (const std::exception& e) {
        shell::interacao().error(
            mensagemFalhaRemessa(escritor.assunto(), QString::fromUtf8(e.what())));
    }
    return resultado;
}

} // namespace exportacao
