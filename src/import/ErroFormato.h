#pragma once

#include "shell/Erro.h"

#include <QCoreApplication>
#include <QString>

namespace importacao {

// Translation of the import's own texts (context "korva", like every other text).
inline QString tr(const char* texto) {
    return QCoreApplication::translate("korva", texto);
}

// A field's text as a message quotes it: at most 60 characters, then "...".
inline QString citar(const QString& campo) {
    constexpr qsizetype limite = 60;
    if (campo.size() <= limite)
        return campo;
    // A character outside the basic plane is not cut in half.
    const qsizetype corte = campo.at(limite - 1).isHighSurrogate() ? limite - 1 : limite;
    return campo.left(corte) + QStringLiteral("...");
}

// A malformed answer: names the file, the line and the column (1-based; 0 when unknown).
class ErroFormato : public shell::Erro {
  public:
    ErroFormato(const QString& arquivo, int linha, int coluna, const QString& descricao)
        : shell::Erro(montar(arquivo, linha, coluna, descricao)), linha_(linha), coluna_(coluna) {}
    int linha() const { return linha_; }
    int coluna() const { return coluna_; }

  private:
    static QString montar(const QString& arquivo, int linha, int coluna, const QString& descricao) {
        if (coluna > 0)
            return tr("%1, linha %2, coluna %3: %4")
                .arg(arquivo)
                .arg(linha)
                .arg(coluna)
                .arg(descricao);
        return tr("%1, linha %2: %3").arg(arquivo).arg(linha).arg(descricao);
    }
    int linha_;
    int coluna_;
};

} // namespace importacao
