#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace testsupport {

// The translation files of the interface (translations/*_<sufixo>.ts, context "korva"):
// Portuguese source -> translation, for one language ("es" or "en").
class DicionarioTraducoes {
  public:
    static DicionarioTraducoes ler(const QString& pasta, const QString& sufixo);

    bool temFonte(const QString& fonte) const { return traducoes_.contains(fonte); }
    QString traducao(const QString& fonte) const { return traducoes_.value(fonte); }
    // A source whose translation differs from it.
    bool traduzDiferente(const QString& fonte) const;
    // A translation that differs from its source (the text is in this language).
    bool ehTraducaoDiferente(const QString& texto) const;

  private:
    QHash<QString, QString> traducoes_;
    QHash<QString, QString> fontes_; // translation -> source
};

} // namespace testsupport
