#include "shell/DataModuleLibrary.h"

#include "db/Dataset.h"
#include "db/Query.h"
#include "shell/Configuracao.h"
#include "shell/Erro.h"
#include "shell/Instalacao.h"
#include "shell/TextosGrid.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>
#include <algorithm>
#include <limits>
#include <numeric>
#include <vector>

namespace shell {

int inteiroOuPadrao(const QString& texto, int padrao) {
    bool ok = false;
    const int value = texto.trimmed().toInt(&ok);
    return ok ? value : padrao;
}

double numeroOuPadrao(const QString& texto, double padrao) {
    bool ok = false;
    const double value = texto.trimmed().toDouble(&ok);
    return ok ? value : padrao;
}

TDataModule_Library::TDataModule_Library(const QString& pastaExecutavel)
    : Database1(db::Connection::dataBase()) {
    Database1.setAfterConnect([this](db::Connection& c) { Database1AfterConnect(c); });
    DataModuleCreate(pastaExecutavel);
    setIdioma(1);
}

TDataModule_Library::~TDataModule_Library() {
    definirTextosGrid({});
    retirarTradutores();
    Database1.setAfterConnect({});
    esvaziarListas();
    Database1.disconnect();
}

// The key lists the plug-in fills (1 the marked orders or an import's inconsistencies, 2 the
// vehicles or an import's manifests, 3 the product families or a route's orders, 4 the product
// groups) end with the library, so none outlives its session; the host's own keys stay. A
// session that is gone has no lists left, and nothing may leave a destructor.
void TDataModule_Library::esvaziarListas() noexcept {
    if (!Database1.isConnected())
        return;
    try {
        db::execute("DELETE FROM KORVA.CLAUSULA_IN WHERE CHAVE IN (1, 2, 3, 4)", {}, Database1);
    } catch (...) {
    }
}

// The grid texts: an INI file with one section per language index ("[1]", "[2]", ...) of
// "original=translation" lines; the module uses the section of language 1.
void TDataModule_Library::DataModuleCreate(const QString& pastaExecutavel) {
    const QString path = QDir(pastaExecutavel).filePath("traducaodevexpress.ini");
    if (!QFileInfo::exists(path))
        return;
    QSettings file(path, QSettings::IniFormat);
    file.beginGroup("1");
    for (const QString& key : file.childKeys())
        textosGrid_[key] = file.value(key).toString();
    file.endGroup();
    definirTextosGrid(textosGrid_);
}

// The host's rows of the session, taken and deleted in one statement (one round trip to a
// server), in the host's order.
QStringList TDataModule_Library::lerParametrosSessao() {
    db::Dataset query(nullptr, Database1);
    query.setSql("delete from korva.korva_session where name like '*BDE*%' "
                 "returning name, c_value, n_value");
    query.open();
    std::vector<int> rows(query.recordCount());
    std::iota(rows.begin(), rows.end(), 0);
    const auto ordem = [&](int row) { // a row without an order goes last
        const QVariant n = query.value(row, "n_value");
        return n.isNull() ? std::numeric_limits<double>::infinity() : n.toDouble();
    };
    std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) { return ordem(a) < ordem(b); });
    QStringList lines;
    for (const int row : rows) {
        QString name = query.value(row, "name").toString();
        name.remove("*BDE*", Qt::CaseSensitive);
        lines << name + "=" + query.value(row, "c_value").toString();
    }
    return lines;
}

void TDataModule_Library::sincronizar(const QSqlDatabase& sessaoHost) {
    Database1.closeDatasets();
    Database1.disconnect();
    Database1.attach(sessaoHost);
    const QStringList lines = lerParametrosSessao();
    Database1.detach();
    Database1.setParams(lines);
    Database1.attach(sessaoHost);
    setIdioma(inteiroOuPadrao(Database1.param("LANGUAGE"), 1));
}

// One statement looks the role up and enables it.
void habilitarPapel(db::Connection& connection, const QString& papel) {
    const QString habilitar = connection.dialect().enableRole();
    if (habilitar.isEmpty())
        return; // a server without roles needs no role
    if (db::scalar(habilitar, {{"role", papel}}, connection).isNull())
        throw Erro(
            QCoreApplication::translate("korva", "O servidor de banco de dados não tem o papel %1.")
                .arg(papel));
}

namespace {

QString sqlSessao(db::Connection& connection) {
    return connection.dialect().callPrograms(
        {{"KORVA.SET_NLS_PARAMETERS", {}},
         {"KORVA.PKG_KORVA.SET_EMPRESA", {{"p_empresa", ":empresa"}}}});
}

// The role and then the session's settings and company, sent together (one round trip to a
// server). False when that did not do: the role is missing, or a statement failed.
bool prepararSessaoJunto(db::Connection& connection, double empresa) {
    const QString habilitar = connection.dialect().enableRole();
    db::Dataset papel(nullptr, connection);
    db::Dataset sessao(nullptr, connection);
    papel.setSql(habilitar);
    papel.setParam("role", QString("KORVA_USER"));
    sessao.setSql(sqlSessao(connection));
    sessao.setParam("empresa", empresa);
    try {
        if (habilitar.isEmpty())
            sessao.open();
        else
            db::Dataset::openTogether({&papel, &sessao});
    } catch (const std::exception&) {
        return false;
    }
    return habilitar.isEmpty() || !papel.isEmpty();
}

} // namespace

// The role, then the session's settings and company in one statement. Sent together; when that
// fails, again one after the other, so that the failure is told by the step that met it.
void TDataModule_Library::Database1AfterConnect(db::Connection& connection) {
    const double empresa = numeroOuPadrao(connection.param("DEFAULT COMPANY"), 1);
    if (prepararSessaoJunto(connection, empresa))
        return;
    habilitarPapel(connection, "KORVA_USER");
    db::execute(sqlSessao(connection), {{"empresa", empresa}}, connection);
}

QString TDataModule_Library::nomeIdioma(int idioma) {
    switch (idioma) {
    case 2:
        return "Spanish";
    case 3:
        return "English";
    default:
        return "Portuguese";
    }
}

// Portuguese is the source language; Spanish and English come from the translation files
// beside the library, one per subsystem ("translations/roteirizacao_es.qm", "..._en.qm",
// "translations/<subsystem>_es.qm", ...).
namespace {
QString& nomeLocaleInterface() {
    static QString nome = "pt_BR";
    return nome;
}
} // namespace

QLocale TDataModule_Library::localeInterface() {
    return QLocale(nomeLocaleInterface());
}

void TDataModule_Library::setIdioma(int idioma) {
    idioma_ = (idioma >= 1 && idioma <= 3) ? idioma : 1;
    retirarTradutores();
    traducoesNaoEncontradas_.clear();
    // Qt's own texts (message box buttons, file dialogs) from the distribution's translations.
    const QString qt = idioma_ == 1 ? "pt_BR" : idioma_ == 2 ? "es" : "en";
    nomeLocaleInterface() = qt;
    instalarTradutor(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_" + qt + ".qm");
    if (idioma_ == 1)
        return;
    const QString sufixo = idioma_ == 2 ? "_es.qm" : "_en.qm";
    const QStringList pastas = pastasTraducoes(Configuracao::pastaPadrao());
    for (const QString& caminho : pastas) {
        const QDir pasta(caminho);
        const QStringList arquivos = pasta.entryList({"*" + sufixo}, QDir::Files, QDir::Name);
        for (const QString& arquivo : arquivos)
            instalarTradutor(pasta.filePath(arquivo));
        if (!arquivos.isEmpty())
            return;
    }
    traducoesNaoEncontradas_ = pastas;
    qWarning("Traduções *%s não encontradas: procuradas em %s", qPrintable(sufixo),
             qPrintable(pastas.join(", ")));
}

void TDataModule_Library::retirarTradutores() {
    for (QTranslator* tradutor : tradutores_) {
        QCoreApplication::removeTranslator(tradutor);
        delete tradutor;
    }
    tradutores_.clear();
}

void TDataModule_Library::instalarTradutor(const QString& arquivo) {
    auto* tradutor = new QTranslator;
    if (tradutor->load(arquivo)) {
        QCoreApplication::installTranslator(tradutor);
        tradutores_.push_back(tradutor);
    } else {
        delete tradutor;
    }
}

} // namespace shell
