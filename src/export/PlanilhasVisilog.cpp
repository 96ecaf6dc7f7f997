/*
 * Turns order and client entries into worksheet columns and row values by means of two column
 * tables. Each table entry pairs a column's heading with a function that reads its value from an
 * entry, so headings and cells come from the same list and cannot drift apart. A caller takes the
 * empty sheet from planilhaVisilog and fills rows through linhaPlanilhaVisilog. Both must get the
 * same kind, since the kind alone picks the table.
 */
#include "export/PlanilhasVisilog.h"

#include "export/FormatarCampo.h"
#include "shell/Erro.h"

#include <functional>
#include <vector>

namespace exportacao {

namespace {

using Tipo = shell::SheetColumn::Type;

// The column as the sheet shows it, with the reader of its cell from an entry of type T.
template <class T> struct Coluna {
    shell::SheetColumn coluna;
    std::function<QVariant(const T&)> valor;
};

// The member pointer is captured by value, so the reader works for whichever entry it is later
// given.
template <class T> Coluna<T> texto(const char* titulo, double largura, QString T::*campo) {
    return {{titulo, Tipo::Text, {}, largura}, [campo](const T& e) { return QVariant(e.*campo); }};
}

// Unlike a date, a zero here is still written as a number.
template <class T> Coluna<T> numero(const char* titulo, double largura, double T::*campo) {
    return {{titulo, Tipo::Number, {}, largura},
            [campo](const T& e) { return QVariant(e.*campo); }};
}

// A date of 0 leaves its cell empty.
template <class T> Coluna<T> data(const char* titulo, double largura, QDateTime T::*campo) {
    // An invalid QDateTime becomes a null QVariant; a valid one is passed on with its time part.
    return {{titulo, Tipo::Date, {}, largura},
            [campo](const T& e) { return (e.*campo).isValid() ? QVariant(e.*campo) : QVariant(); }};
}

using P = TPedidoRastreador;
using C = TClienteRastreador;

// The order of the list is the order of the columns. Each width is the title's length plus 3, as
// "Documento" has 9 characters and gets 12.
const std::vector<Coluna<P>>& colunasPedidos() {
    // Built once, on the first call; later calls share the same vector.
    static const std::vector<Coluna<P>> colunas = {
        texto("Documento", 12, &P::FDocumento),
        texto("CNPJ Cliente", 15, &P::FCNPJCliente),
        texto("Nome", 7, &P::FNome),
        texto("Dt. Registro", 15, &P::FDTRegistro),
        data("Dt Prevista de Operacao", 26, &P::FDTPrevistaOperacao),
        numero("Peso", 7, &P::FPeso),
        numero("Volume", 9, &P::FVolume),
        numero("Valor", 8, &P::FValor),
        numero("Tempo Servico", 16, &P::FTempoServico),
        numero("Inicio Janela", 16, &P::FInicioJanela),
        numero("Fim Janela", 13, &P::FFimJanela),
        texto("Endereco", 11, &P::FEndereco),
        texto("Numero", 9, &P::FNumero),
        texto("Bairro", 9, &P::FBairro),
        texto("Cidade", 9, &P::FCidade),
        texto("Estado (UF)", 14, &P::FEstadoUF),
        texto("CEP", 6, &P::FCEP),
        texto("Complemento", 14, &P::FComplemento),
        texto("Referencia", 13, &P::FReferencia),
        numero("Longitude", 12, &P::FLongitude),
        numero("Latitude", 11, &P::FLatitude),
        texto("Obs.", 7, &P::FObs),
        texto("Tipo Trans (D,I)", 19, &P::FTipoTrans),
        texto("Tipo Operacao", 16, &P::FTipoOperacao),
    };
    return colunas;
}

// Differs from the order table in more than length: here latitude comes before longitude, there
// after it.
const std::vector<Coluna<C>>& colunasClientes() {
    static const std::vector<Coluna<C>> colunas = {
        texto("ID_Entrada", 13, &C::FIDEntrada),
        texto("CNPJ", 7, &C::FCNPJ),
        texto("Nome", 7, &C::FNome),
        texto("Endereco", 11, &C::FEndereco),
        texto("Numero", 9, &C::FNumero),
        texto("Referencia", 13, &C::FReferencia),
        texto("Bairro", 9, &C::FBairro),
        texto("Cidade", 9, &C::FCidade),
        texto("Estado (UF)", 14, &C::FEstadoUF),
        texto("CEP", 6, &C::FCEP),
        texto("Interface", 12, &C::FInterface),
        texto("Complemento", 14, &C::FComplemento),
        numero("Latitude", 11, &C::FLatitude),
        numero("Longitude", 12, &C::FLongitude),
        texto("Tipo Transp (D,I)", 20, &C::FTipoTransp),
        texto("Dt. Registro", 15, &C::FDTRegistro),
        numero("Inicio Janela", 16, &C::FInicioJanela),
        numero("Fim Janela", 13, &C::FFimJanela),
        numero("Tempo Servico", 16, &C::FTempoServico),
        texto("Cod. Setor", 13, &C::FCodSetor),
        texto("Descr. Setor", 15, &C::FDescSetor),
        texto("Cod. SubSetor", 16, &C::FCodSubSetor),
        texto("Descr. SubSetor", 18, &C::FDescSubSetor),
        texto("Cod Regiao", 13, &C::FCodRegiao),
        texto("Descr. Regiao", 16, &C::FDescRegiao),
        texto("Obs.", 7, &C::FObs),
        texto("Endere. Transp", 17, &C::FEndereTransp),
        texto("Num. Transp", 14, &C::FNumTransp),
        texto("CEP Transp", 13, &C::FCepTransp),
        texto("Bairro Transp", 16, &C::FBairroTransp),
        texto("Cidade Transp", 16, &C::FCidadeTransp),
        texto("Estado (UF) Transp", 21, &C::FEstadoUFTransp),
        texto("Complemento Transp", 21, &C::FComplemTransp),
        texto("Nome Transp", 14, &C::FNomeTransp),
        numero("Latitude Transp", 18, &C::FLatitudeTransp),
        numero("Longitude Transp", 19, &C::FLongitudeTransp),
    };
    return colunas;
}

// Only the column descriptions are copied; the readers stay in the table for linha.
template <class T>
shell::SheetData planilha(const QString& nome, const std::vector<Coluna<T>>& colunas) {
    shell::SheetData sheet;
    sheet.sheetName = nome;
    for (const Coluna<T>& c : colunas)
        sheet.columns << c.coluna;
    return sheet;
}

template <class T>
void linha(const std::vector<Coluna<T>>& colunas, const TEntrada& entrada,
           QVector<QVariant>& valores) {
    // The entry arrives as its base type, so the cast checks that it fits the table. An order
    // entry passed with kind 3 ends in the exception, before `valores` is touched.
    const T* e = dynamic_cast<const T*>(&entrada);
    if (!e)
        throw shell::Erro(tr("Entrada de outro tipo no arquivo."));
    // Sized to the table and then overwritten in full, so a caller may reuse one vector for
    // successive rows without old values remaining.
    valores.resize(qsizetype(colunas.size()));
    for (std::size_t i = 0; i < colunas.size(); ++i)
        valores[qsizetype(i)] = colunas[i].valor(*e);
}

} // namespace

// Kinds other than 2 all get the client sheet; linhaPlanilhaVisilog chooses in the same way.
shell::SheetData planilhaVisilog(int tipo) {
    return tipo == 2 ? planilha("Pedidos_xls", colunasPedidos())
                     : planilha("Clientes_xls", colunasClientes());
}

void linhaPlanilhaVisilog(int tipo, const TEntrada& entrada, QVector<QVariant>& valores) {
    if (tipo == 2)
        linha(colunasPedidos(), entrada, valores);
    else
        linha(colunasClientes(), entrada, valores);
}

} // namespace exportacao
