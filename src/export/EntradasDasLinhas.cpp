/*
 * Turns one row of an order list into the order or client entry a planner needs, reading columns
 * by name and shaping them for that planner's layout. The generic router's entries are padded to
 * fixed widths, the Roadnet order pads its codes but not its amounts, and the tracker's entries
 * keep amounts as doubles and cut long text. The builders only read the dataset, keep no state
 * between calls and hand ownership of the new entry to the caller.
 */
#include "export/EntradasDasLinhas.h"

#include "db/Dataset.h"
#include "export/LargurasCampos.h"
#include "text/Formato.h"
#include "text/TextUtils.h"

namespace exportacao {

namespace {
// Nine integer places and six decimals, zeros included, so 12.5 fills 16 characters:
// 000000012.500000.
const QString kMascaraPeso = QStringLiteral("000000000.000000");
}

QString alinhadoDireita(const QString& t, int n) {
    return shell::AjustaLargura(t, n, u' ', true);
}

QString alinhadoEsquerda(const QString& t, int n) {
    return shell::AjustaLargura(t, n, u' ', false);
}

QString texto(const db::Dataset& lista, int linha, const char* coluna) {
    const int campo = lista.fieldIndex(QLatin1StringView(coluna));
    if (campo < 0)
        return {};
    const QVariant valor = lista.value(linha, campo);
    if (valor.isNull())
        return {};
    // Dates go through formatValue because QVariant::toString would give them in ISO form.
    if (valor.typeId() == QMetaType::QDateTime || valor.typeId() == QMetaType::QDate)
        return shell::formatValue(valor);
    return valor.toString();
}

double numero(const db::Dataset& lista, int linha, const char* coluna) {
    return lista.value(linha, QLatin1StringView(coluna)).toDouble();
}

namespace {

// A field of the generic router's fixed-width lines: the host's text kept on one line.
QString textoDeLinha(const db::Dataset& lista, int linha, const char* coluna) {
    return shell::UmaLinha(texto(lista, linha, coluna));
}

} // namespace

std::unique_ptr<TPedidoRoteirizador> pedidoRoteirizador(const db::Dataset& l, int r) {
    auto e = std::make_unique<TPedidoRoteirizador>();
    e->FIdCliente = alinhadoDireita(textoDeLinha(l, r, "CODIGO_CLIENTE"), 15);
    // The padded text is also what numeroPedido() returns, so the run's list is keyed by it: order
    // 4711 becomes eleven spaces and the four digits.
    e->FNumeroPedido = alinhadoDireita(textoDeLinha(l, r, "SEQUENCIAL_PEDIDO"), 15);
    e->FPedidoInativo = alinhadoEsquerda(textoDeLinha(l, r, "PEDIDO_INATIVO"), 1);
    e->FPeso = shell::formatFloat(kMascaraPeso, numero(l, r, "TOTAL_PESO"));
    e->FVolume = shell::formatFloat(kMascaraPeso, numero(l, r, "TOTAL_QTDE"));
    e->FSituacaoPedido = texto(l, r, "SITUACAO");
    e->FSituacaoIntegracao = "E";
    return e;
}

std::unique_ptr<TClienteRoteirizador> clienteRoteirizador(const db::Dataset& l, int r) {
    auto e = std::make_unique<TClienteRoteirizador>();
    // The run uses FId as the key that keeps a client to one entry, so its width must be the same
    // for every row.
    e->FId = alinhadoDireita(textoDeLinha(l, r, "CODIGO_CLIENTE"), 15);
    e->FNome = alinhadoEsquerda(textoDeLinha(l, r, "RAZAO_SOCIAL"), largura::kNomeGenerico);
    e->FEndereco = alinhadoEsquerda(textoDeLinha(l, r, "ENDERECO"), largura::kEnderecoGenerico);
    e->FCidade = alinhadoEsquerda(textoDeLinha(l, r, "CIDADE"), largura::kCidadeGenerico);
    e->FEstado = alinhadoEsquerda(textoDeLinha(l, r, "ESTADO"), largura::kEstadoGenerico);
    e->FCep = alinhadoDireita(textoDeLinha(l, r, "CEP"), 10);
    e->FTelefone = alinhadoDireita(textoDeLinha(l, r, "TELEFONE"), 20);
    e->FFax = alinhadoDireita(textoDeLinha(l, r, "FAX"), 20);
    return e;
}

std::unique_ptr<TPedidoRoadnet> pedidoRoadnet(const db::Dataset& l, int r) {
    auto e = std::make_unique<TPedidoRoadnet>();
    e->FNumeroPedido = alinhadoDireita(texto(l, r, "SEQUENCIAL_PEDIDO"), 15);
    e->FCodigoCliente = alinhadoDireita(texto(l, r, "CODIGO_CLIENTE"), 15);
    // The mask has no run of leading zeros as the generic one does: a weight of 7.5 gives 7.500.
    e->FPeso = shell::formatFloat("0.000", numero(l, r, "TOTAL_PESO"));
    e->FQuantidade = shell::formatFloat("0.00", numero(l, r, "TOTAL_QTDE"));
    e->FValor = shell::formatFloat("0.00", numero(l, r, "VALOR_TOTAL"));
    e->FDataEntrega = texto(l, r, "DATA_ENTREGA");
    e->FSituacaoPedido = texto(l, r, "SITUACAO");
    e->FSituacaoIntegracao = "E";
    return e;
}

namespace {

// The address of a tracker entry (order or client): the number is cut to 15 on a re-send only.
template <class T> void preencherEndereco(T& e, const db::Dataset& l, int r, bool reenvio) {
    // T is bound by field names alone: both tracker entries declare these address fields
    // separately, so renaming one in either class breaks the build here.
    e.FEndereco = shell::PrimeirosCaracteres(texto(l, r, "ENDERECO"), largura::kEnderecoVisilog);
    e.FNumero =
        reenvio ? shell::PrimeirosCaracteres(texto(l, r, "NUMERO"), 15) : texto(l, r, "NUMERO");
    e.FBairro = shell::PrimeirosCaracteres(texto(l, r, "BAIRRO"), largura::kBairroVisilog);
    e.FCidade = shell::PrimeirosCaracteres(texto(l, r, "CIDADE"), largura::kCidadeVisilog);
    e.FEstadoUF = texto(l, r, "UF");
    e.FCEP = texto(l, r, "CEP");
}

} // namespace

std::unique_ptr<TPedidoRastreador> pedidoRastreador(const db::Dataset& l, int r, bool reenvio) {
    auto e = std::make_unique<TPedidoRastreador>();
    e->FDocumento = texto(l, r, "SEQUENCIAL_PEDIDO");
    e->FCNPJCliente = texto(l, r, "CODIGO_CLIENTE");
    e->FNome = shell::PrimeirosCaracteres(texto(l, r, "NOME_FANTAZIA"), largura::kNomeVisilog);
    // Kept as a date value, not text; a null delivery date gives an invalid QDateTime.
    e->FDTPrevistaOperacao = l.value(r, "DATA_ENTREGA").toDateTime();
    e->FPeso = numero(l, r, "TOTAL_PESO");
    e->FVolume = numero(l, r, "TOTAL_QTDE");
    e->FValor = numero(l, r, "VALOR_TOTAL");
    e->FTempoServico = numero(l, r, "TEMPO_SERVICO");
    preencherEndereco(*e, l, r, reenvio);
    e->FSituacaoPedido = texto(l, r, "SITUACAO");
    e->FSituacaoIntegracao = "E";
    return e;
}

std::unique_ptr<TClienteRastreador> clienteRastreador(const db::Dataset& l, int r,
                                                      const QString& idEntrada, bool reenvio) {
    auto e = std::make_unique<TClienteRastreador>();
    e->FIDEntrada = idEntrada;
    e->FCNPJ = texto(l, r, "CODIGO_CLIENTE");
    e->FNome = shell::PrimeirosCaracteres(texto(l, r, "RAZAO_SOCIAL"), largura::kNomeVisilog);
    preencherEndereco(*e, l, r, reenvio);
    e->FCodRegiao = texto(l, r, "SEQUENCIAL_REGIAO_VENDA");
    // NOME fills the region's description; the client's own name came from RAZAO_SOCIAL above.
    e->FDescRegiao = shell::PrimeirosCaracteres(texto(l, r, "NOME"), 30);
    e->FSituacaoIntegracao = "E";
    return e;
}

} // namespace exportacao
