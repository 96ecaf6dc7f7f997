/*
 * Tells from cached answers whether a client's registration would block its orders. The cache is
 * read once, in the constructor, so answers stored later are not seen by the same object;
 * bloqueado then works in memory.
 */
#include "registration/CadastrosDoDia.h"

#include "registration/CacheCadastro.h"
#include "registration/XmlCadastro.h"
#include "text/TextUtils.h"

namespace registration {

CadastrosDoDia::CadastrosDoDia() : respostas_(lerCacheDoDia()) {}

bool CadastrosDoDia::bloqueado(const QString& cnpj, const QString& uf,
                               const QString& inscricaoEstadual) const {
    const auto resposta = respostas_.constFind(ChaveCadastro{cnpj, uf});
    // Without a cached answer, or with a manager's exception in its place, there is nothing to
    // judge, so the client is not reported as blocked.
    if (resposta == respostas_.constEnd() || ehExcecaoDoGerenciador(*resposta))
        return false;
    TXMLCadastro cadastro;
    cadastro.XML = *resposta;
    cadastro.SituacaoRetorno = GetValueTag("cStat", cadastro.XML);
    // The registration goes in as a function, so its digits are extracted only if avaliarSituacao
    // asks for them. Only the result 1 means blocked.
    return avaliarSituacao(cadastro, [&inscricaoEstadual] {
               return shell::SomenteNumeros(inscricaoEstadual);
           }) == 1;
}

} // namespace registration
