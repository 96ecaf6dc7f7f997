/*
 * Turns the JSON text of a Visilog answer into routes and orders, without touching the database.
 * lerRespostaVisilog parses the text and hands each array element to lerRota, which takes its
 * fields through helpers that check presence and type. A wrong shape anywhere ends in forma, which
 * throws, so an answer is read whole or not at all.
 */
#include "import/LeitorVisilog.h"

#include "import/ErroFormato.h"
#include "text/JsonLimitado.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace importacao {

namespace {

using Json = nlohmann::ordered_json;

// Since this does not return, the code after a failed check can count on the check having passed.
[[noreturn]] void forma(const QString& descricao) {
    throw shell::Erro(tr("Resposta de rotas Visilog inválida: %1").arg(descricao));
}

// The reference points into the parsed document and is valid only while that document lives.
const Json& membro(const Json& objeto, const char* chave) {
    const auto it = objeto.find(chave);
    if (it == objeto.end())
        forma(tr("falta o campo %1.").arg(QString::fromLatin1(chave)));
    return *it;
}

// A number written as a JSON string, such as "12", is refused and not converted.
double numeroDe(const Json& objeto, const char* chave) {
    const Json& valor = membro(objeto, chave);
    if (!valor.is_number())
        forma(tr("o campo %1 não é um número.").arg(QString::fromLatin1(chave)));
    return valor.get<double>();
}

// Any value read as text: strings as they are, null empty, numbers and the rest as JSON.
QString texto(const Json& valor) {
    if (valor.is_null())
        return {};
    if (valor.is_string())
        return QString::fromStdString(valor.get<std::string>());
    // A whole float loses its fraction: 12.0 becomes "12", while 12.5 goes on to dump() and stays
    // "12.5". The limit is below 2^53, up to which a double holds every whole number exactly.
    if (valor.is_number_float()) {
        const double d = valor.get<double>();
        if (d == std::floor(d) && std::fabs(d) < 9.0e15)
            return QString::number(qint64(d));
    }
    return QString::fromStdString(valor.dump());
}

qint64 inteiroDe(const Json& objeto, const char* chave) {
    const double valor = numeroDe(objeto, chave);
    // 15.0 is accepted as 15 and 15.5 is refused. The size limit also keeps the conversion to
    // qint64 within range.
    if (valor != std::floor(valor) || std::fabs(valor) > 9.0e15)
        forma(tr("o campo %1 não é um número inteiro.").arg(QString::fromLatin1(chave)));
    return qint64(valor);
}

// N - PED_ROTA_SEQ + 1, which goes into an integer column.
int ordemCarregamento(qint64 entradas, const Json& item) {
    constexpr qint64 menor = std::numeric_limits<int>::min();
    constexpr qint64 maior = std::numeric_limits<int>::max();
    const qint64 sequencia = inteiroDe(item, "PED_ROTA_SEQ");
    // The planner's sequence is reversed: with 5 entries, sequence 1 gives 5 and sequence 5 gives
    // 1. The sum is done in 64 bits and checked before it is narrowed to int.
    const qint64 ordem = entradas - sequencia + 1;
    if (ordem < menor || ordem > maior)
        forma(tr("o campo PED_ROTA_SEQ (%1) dá uma ordem de carregamento fora do intervalo de %2 "
                 "a %3.")
                  .arg(sequencia)
                  .arg(menor)
                  .arg(maior));
    return int(ordem);
}

RotaRetorno lerRota(const Json& objeto) {
    if (!objeto.is_object())
        forma(tr("uma rota não é um objeto."));
    RotaRetorno rota;
    // The key must be present, but a null gives an empty plate, which the import later reports as
    // an inconsistency of the route.
    rota.placa = texto(membro(objeto, "ROT_PLACA"));
    const auto codigo = objeto.find("ROT_CODROTA");
    rota.codigoRota = codigo == objeto.end() ? QString() : texto(*codigo);
    const auto lista = objeto.find("ROT_LISTPED");
    // A route without a list, or with a null one, is valid and has no orders.
    if (lista == objeto.end() || lista->is_null())
        return rota;
    if (!lista->is_array())
        forma(tr("ROT_LISTPED não é uma lista."));
    // N counts the entries of the list, so it is fixed before the first order is read.
    const qint64 n = qint64(lista->size());
    for (const Json& item : *lista) {
        if (!item.is_object())
            forma(tr("um pedido não é um objeto."));
        PedidoRetorno p;
        p.pedido = inteiroDe(item, "PED_DOC");
        p.ordemCarregamento = ordemCarregamento(n, item);
        p.codigoRotaVisilog = texto(membro(item, "PED_ROTA"));
        // texto accepts any kind of value, so the type of the route code is checked separately.
        if (!membro(item, "PED_ROTA").is_number())
            forma(tr("o campo %1 não é um número.").arg("PED_ROTA"));
        p.placa = rota.placa;
        p.placaVerificacao = rota.placa;
        rota.pedidos.push_back(p);
    }
    return rota;
}

} // namespace

std::optional<RespostaRoteirizador> lerRespostaVisilog(const QString& texto) {
    const std::optional<Json> lido = shell::lerJsonLimitado(texto.toUtf8());
    // Only text that cannot be parsed takes this way out; the caller can tell it apart from a
    // wrong shape, which throws.
    if (!lido)
        return std::nullopt;
    const Json& raiz = *lido;
    if (!raiz.is_array())
        forma(tr("a resposta não é uma lista de rotas."));
    RespostaRoteirizador resposta;
    for (const Json& rota : raiz)
        resposta.rotas.push_back(lerRota(rota));
    return resposta;
}

} // namespace importacao
