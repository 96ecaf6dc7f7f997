#pragma once

#include <QString>
#include <vector>

namespace shell {

// What a key of the settings file holds.
enum class TipoConfiguracao {
    Texto,    // any text on one line
    Endereco, // an http:// or https:// address with a host
    Inteiro,  // a whole number from `minimo` to `maximo`
    Digitos,  // exactly `minimo` decimal digits
    Obsoleta, // read by earlier versions, accepted and ignored so that their files still pass
};

struct ChaveConfiguracao {
    QString chave; // "Grupo/Nome", as the file spells it ("[Grupo]" then "Nome=...")
    TipoConfiguracao tipo;
    int minimo = 0;
    int maximo = 0;
    const char* descricao = ""; // Portuguese, translated where it is shown (context "korva")
};

// Every key the settings file may hold, in the order the manual lists them: a new setting is one
// entry here (the check of the file and the manual page read this table).
const std::vector<ChaveConfiguracao>& chavesConfiguracao();

// What a key of the kind accepts, for the manual and for the error ("um número inteiro de 1 a
// 32"), in the interface language.
QString formaDoValor(const ChaveConfiguracao& chave);

// Checks the whole settings file: throws Erro naming the file, the line and the key of the first
// key the table does not know, line that is neither a group, a key nor a comment, or value of
// the wrong form. A file that does not exist passes (each value is asked for when it is used).
void validarArquivoConfiguracao(const QString& caminho);

} // namespace shell
