/*
 * Reads registration answers by searching for literal tags and decides from them whether a client
 * is enabled. GetValueTag is the base: preencherCadastro uses it for each field of a block, and
 * avaliarSituacao picks the block or blocks to read according to the status. Manager failures are
 * recognised and stripped of their markers separately, before any tag is read.
 */
#include "registration/XmlCadastro.h"

namespace registration {

bool FindString(const QString& texto, const QString& resposta) {
    return resposta.contains(texto, Qt::CaseSensitive);
}

QString GetValueTag(const QString& tag, const QString& resposta) {
    // The closing bracket is part of the search, so "IE" finds "<IE>" but not a longer name such
    // as "<IEAtual>".
    const QString abertura = "<" + tag + ">";
    const int abre = resposta.indexOf(abertura);
    const int fecha = resposta.indexOf("</" + tag + ">");
    if (abre < 0 || fecha < 0)
        return {};
    const int inicio = abre + abertura.size();
    return fecha > inicio ? resposta.mid(inicio, fecha - inicio) : QString();
}

// Each field is assigned even when its tag is absent, so nothing from a previously read block
// survives.
void preencherCadastro(TXMLCadastro& cadastro, const QString& infCad) {
    cadastro.SituacaoCadastro = GetValueTag("cSit", infCad);
    cadastro.Nome = GetValueTag("xNome", infCad);
    cadastro.Fantasia = GetValueTag("xFant", infCad);
    cadastro.CNPJ = GetValueTag("CNPJ", infCad);
    cadastro.IE = GetValueTag("IE", infCad);
    cadastro.Endereco = GetValueTag("xLgr", infCad);
    cadastro.Numero = GetValueTag("nro", infCad);
    cadastro.Bairro = GetValueTag("xBairro", infCad);
    cadastro.Cidade = GetValueTag("xMun", infCad);
    cadastro.CEP = GetValueTag("CEP", infCad);
    cadastro.UF = GetValueTag("UF", infCad);
    cadastro.RegimeApuracao = GetValueTag("xRegApur", infCad);
    cadastro.CNAE = GetValueTag("CNAE", infCad);
}

void copiarCadastro(TXMLCadastro& destino, const TXMLCadastro& origem) {
    // Starting from a full copy means that a field added to the record is carried over without a
    // change here; only the three restored below stay with the destination.
    TXMLCadastro copia = origem;
    copia.XML = destino.XML;
    copia.SituacaoRetorno = destino.SituacaoRetorno;
    copia.MotivoRetorno = destino.MotivoRetorno;
    destino = copia;
}

bool ehExcecaoDoGerenciador(const QString& resposta) {
    return FindString("EXCEPTION", resposta) || FindString("EspdManNFeException", resposta);
}

QString limparExcecao(const QString& resposta) {
    QString texto = resposta;
    // The order matters: removing "EXCEPTION" first, ignoring case, would cut the longer marker
    // down to "EspdManNFe". As it stands, "EspdManNFeException|Timeout;" becomes "Timeout".
    for (const char* marca : {"EspdManNFeException", "EXCEPTION", "|", ";"})
        texto.remove(QString::fromLatin1(marca), Qt::CaseInsensitive);
    return texto;
}

namespace {

// The first registration that is enabled or is the client's own decides; when none is, the
// last one looked at (-1 when there is none).
int avaliarVariasOcorrencias(TXMLCadastro& cadastro, const QString& inscricaoCliente) {
    const QString abertura = "<infCad>";
    const QString fechamento = "</infCad>";
    QString restante = cadastro.XML;
    int resultado = -1;
    while (!restante.isEmpty() && restante.contains(fechamento)) {
        const int fim = restante.indexOf(fechamento) + fechamento.size();
        int inicio = restante.indexOf(abertura);
        // Without an opening tag before this closing one, the block is taken from the start of the
        // remaining text.
        if (inicio < 0 || inicio >= fim)
            inicio = 0;
        const QString bloco = restante.mid(inicio, fim - inicio);
        preencherCadastro(cadastro, bloco);
        resultado = cadastro.SituacaoCadastro == "1" ? 0 : 1;
        if (resultado == 0 || GetValueTag("IE", bloco) == inscricaoCliente)
            break;
        // Dropping the text up to the closing tag shortens the remainder on each pass, so the loop
        // ends. With blocks of cSit "0" and "1", the first gives 1 and is dropped unless its IE is
        // the client's; the second gives 0 and stops.
        restante = restante.mid(fim);
    }
    return resultado;
}

} // namespace

int avaliarSituacao(TXMLCadastro& cadastro, const std::function<QString()>& inscricaoCliente) {
    if (cadastro.SituacaoRetorno == "111") {
        preencherCadastro(cadastro, GetValueTag("infCad", cadastro.XML));
        return cadastro.SituacaoCadastro == "1" ? 0 : 1;
    }
    if (cadastro.SituacaoRetorno == "112")
        return avaliarVariasOcorrencias(cadastro, inscricaoCliente());
    return -1;
}

} // namespace registration
