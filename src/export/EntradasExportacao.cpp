/*
 * Keeps a run's entries in insertion order, with a hash for key lookups.
 */
#include "export/EntradasExportacao.h"

namespace exportacao {

void ListaEntradas::adicionar(const QString& chave, std::unique_ptr<TEntrada> entrada) {
    // A repeated key is still appended, but the index keeps its first position.
    if (!indice_.contains(chave))
        indice_.insert(chave, count());
    chaves_ << chave;
    entradas_.push_back(std::move(entrada));
}

void ListaEntradas::limpar() {
    chaves_.clear();
    entradas_.clear();
    indice_.clear();
}

void liberarLista(ListaEntradas& lista) {
    lista.limpar();
}

} // namespace exportacao
