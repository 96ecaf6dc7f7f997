#pragma once

#include <QString>
#include <functional>

// The answer of the SEFAZ registration query as the e-document manager passes it on, read with
// plain text searches (no XML parser: attributes, prefixes and self-closing tags are not
// recognised; with repeated elements the first one wins).
namespace registration {

enum TTipoDocumentoConsulta { tdCNPJ, tdIE, tdCPF };

struct TXMLCadastro {
    QString XML;
    QString SituacaoRetorno;  // cStat
    QString MotivoRetorno;    // xMotivo, or the failure text
    QString SituacaoCadastro; // cSit
    QString Nome;
    QString Fantasia;
    QString CNPJ;
    QString IE;
    QString Endereco;
    QString Numero;
    QString Bairro;
    QString Cidade;
    QString CEP;
    QString UF;
    QString RegimeApuracao;
    QString CNAE;
};

// True when texto occurs in resposta (case-sensitive).
bool FindString(const QString& texto, const QString& resposta);

// The characters between the first "<tag>" and the first "</tag>"; empty unless both occur.
QString GetValueTag(const QString& tag, const QString& resposta);

// Fills the registration fields (cSit, names, address, ...) from one infCad block.
void preencherCadastro(TXMLCadastro& cadastro, const QString& infCad);

// Copies the registration fields (all but XML and the answer's status and reason).
void copiarCadastro(TXMLCadastro& destino, const TXMLCadastro& origem);

// True when the text is the manager's report of a failure instead of an answer.
bool ehExcecaoDoGerenciador(const QString& resposta);

// The manager's failure text without its markers "EspdManNFeException", "EXCEPTION", "|" and
// ";" (ignoring case).
QString limparExcecao(const QString& resposta);

// The result of an answer whose status (SituacaoRetorno) is known, filling the registration
// fields: 0 enabled, 1 not enabled, -1 a status other than 111 and 112. Under 112 (several
// registrations) the first block that is enabled or is the client's own registration decides,
// else the last one; inscricaoCliente is asked only then.
int avaliarSituacao(TXMLCadastro& cadastro, const std::function<QString()>& inscricaoCliente);

} // namespace registration
