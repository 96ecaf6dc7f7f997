#pragma once

#include <vector>

#include "db/Connection.h"

#include <QLocale>
#include <QMap>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class QTranslator;

namespace shell {

// The shared data module of the library: owns the connection Database1 ("Data_Base"), the
// interface language and the grid texts.
class TDataModule_Library {
  public:
    // Runs DataModuleCreate with the folder of the host's executable.
    explicit TDataModule_Library(const QString& pastaExecutavel);
    ~TDataModule_Library();

    db::Connection& Database1;

    // The handover of the host's open session (DBSync steps 3 to 9).
    void sincronizar(const QSqlDatabase& sessaoHost);
    // Reads the "*BDE*" rows of the session table into parameter lines and deletes them.
    QStringList lerParametrosSessao();

    // After the plug-in connected by itself: role, session settings, default company.
    void Database1AfterConnect(db::Connection& connection);

    // Interface language: 1 Portuguese, 2 Spanish, 3 English.
    int idioma() const { return idioma_; }
    static QString nomeIdioma(int idioma);
    void setIdioma(int idioma);
    // The folders searched for the translations of the language set last when none held them
    // (empty when they were found, and for Portuguese, the source language).
    const QStringList& traducoesNaoEncontradas() const { return traducoesNaoEncontradas_; }
    // The locale of the interface language (month and day names of the calendars; numbers
    // keep the regional settings).
    static QLocale localeInterface();

    // Grid texts from the translation file (empty map when there is none).
    const QMap<QString, QString>& textosGrid() const { return textosGrid_; }

  private:
    void DataModuleCreate(const QString& pastaExecutavel);
    void esvaziarListas() noexcept;
    void instalarTradutor(const QString& arquivo);
    void retirarTradutores();

    int idioma_ = 1;
    std::vector<QTranslator*> tradutores_;
    QStringList traducoesNaoEncontradas_;
    QMap<QString, QString> textosGrid_;
};

// Enables the database role for the connection where the server has roles (by membership, so
// no password is needed); a role the server lacks is an Erro naming it.
void habilitarPapel(db::Connection& connection, const QString& papel);

// Converts a parameter text to an integer (or a number) with a default for absent, empty or
// non-numeric values.
int inteiroOuPadrao(const QString& texto, int padrao);
double numeroOuPadrao(const QString& texto, double padrao);

} // namespace shell
