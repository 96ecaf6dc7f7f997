#pragma once

namespace console {

// Refuses (shell::Erro) a company that does not exist or that the session's user may not work
// with: the companies the console offers are the ones allowed.
void exigirEmpresaPermitida(int codigo);

} // namespace console
