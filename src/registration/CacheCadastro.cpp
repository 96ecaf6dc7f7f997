#include "registration/CacheCadastro.h"

#include "db/Dataset.h"
#include "db/Pipeline.h"
#include "db/Query.h"
#include "registration/LinhasJson.h"
#include "registration/XmlCadastro.h"

#include <QSet>

namespace registration {

namespace {

constexpr int kTamanhoMaximo = 4000;

// The day's rows of the keys replaced, the rows of two days ago removed: one unit.
void gravarLinhas(db::Connection& conexao, const QString& linhas) {
    const db::Dialect& dialeto = conexao.dialect();
    const QString chaves =
        dialeto.jsonRows(":LINHAS", "k", {{"pcnpj", "text"}, {"puf", "text"}, {"pxml", "text"}});
    db::Pipeline fila(conexao);
    fila.add("DELETE FROM KORVA.CACHE_CADASTRO WHERE data <= " +
                 dialeto.truncDay(dialeto.addDays(dialeto.serverTime(), -2)),
             {});
    // The keys as one set, looked up through the index (a correlated test would read the rows
    // bound for every row of the cache).
    fila.add("DELETE FROM KORVA.CACHE_CADASTRO WHERE (cnpj, uf) IN (SELECT k.pcnpj, k.puf "
             "FROM " +
                 chaves + ")",
             {{"LINHAS", linhas}});
    fila.add("INSERT INTO KORVA.CACHE_CADASTRO (cnpj, uf, xml, data) "
             "SELECT k.pcnpj, k.puf, k.pxml, " +
                 dialeto.serverTime() + " FROM " + chaves,
             {{"LINHAS", linhas}});
    fila.run();
}

} // namespace

namespace {

// The rows of the last 24 hours.
QString sqlCacheDoDia(const db::Dialect& dialeto) {
    // The window rolls with the server's clock and does not start at midnight: at 09:00 a row
    // written at 10:00 yesterday still counts, one written at 08:00 yesterday does not.
    return "SELECT cnpj, uf, xml FROM KORVA.CACHE_CADASTRO WHERE data >= " +
           dialeto.addDays(dialeto.serverTime(), -1);
}

// Folds "no status" into the empty string, so the caller needs a single test to skip both an empty
// answer and one without cStat.
QString comStatus(const QString& resposta) {
    return GetValueTag("cStat", resposta).isEmpty() ? QString() : resposta;
}

} // namespace

QHash<ChaveCadastro, QString> lerCacheDoDia() {
    db::Query query;
    query.prepare(sqlCacheDoDia(query.dialect()));
    query.exec();
    QHash<ChaveCadastro, QString> respostas;
    while (query.next())
        if (const QString resposta = comStatus(query.value("xml").toString()); !resposta.isEmpty())
            respostas.insert({query.value("cnpj").toString(), query.value("uf").toString()},
                             resposta);
    return respostas;
}

QHash<ChaveCadastro, QString> lerCaches(const QList<ChaveCadastro>& chaves) {
    LinhasJson linhas;
    for (const ChaveCadastro& chave : chaves)
        linhas.add({{"pcnpj", chave.cnpj}, {"puf", chave.uf}});
    // Read as a dataset: one round trip to a server.
    db::Dataset query;
    const db::Dialect& dialeto = db::Connection::dataBase().dialect();
    query.setSql("SELECT c.cnpj, c.uf, c.xml FROM KORVA.CACHE_CADASTRO c JOIN " +
                 dialeto.jsonRows(":CHAVES", "k", {{"pcnpj", "text"}, {"puf", "text"}}) +
                 " ON c.cnpj = k.pcnpj AND c.uf = k.puf WHERE c.data >= " +
                 dialeto.addDays(dialeto.serverTime(), -1));
    query.setParam("CHAVES", linhas.text());
    query.open();
    // The first row of each key decides; one without a status counts as none.
    QHash<ChaveCadastro, QString> respostas;
    QSet<ChaveCadastro> vistas;
    for (int linha = 0; linha < query.recordCount(); ++linha) {
        const ChaveCadastro chave{query.value(linha, "cnpj").toString(),
                                  query.value(linha, "uf").toString()};
        const QString resposta = query.value(linha, "xml").toString();
        if (!vistas.contains(chave) && !GetValueTag("cStat", resposta).isEmpty())
            respostas.insert(chave, resposta);
        vistas.insert(chave);
    }
    return respostas;
}

QString lerCache(const QString& cnpj, const QString& uf) {
    // A missing key yields an empty string, which is how a miss is reported.
    return lerCaches({{cnpj, uf}}).value({cnpj, uf});
}

bool podeGuardarNoCache(const QString& resposta) {
    // The limit is inclusive and counts QString's UTF-16 units: 4000 may be kept, 4001 may not.
    return resposta.size() <= kTamanhoMaximo && !GetValueTag("cStat", resposta).isEmpty();
}

void gravarCaches(const QList<std::pair<ChaveCadastro, QString>>& respostas) {
    LinhasJson linhas;
    for (const auto& [chave, resposta] : respostas)
        linhas.add({{"pcnpj", chave.cnpj}, {"puf", chave.uf}, {"pxml", resposta}});
    gravarLinhas(db::Connection::dataBase(), linhas.text());
}

void gravarCache(const QString& cnpj, const QString& uf, const QString& resposta) {
    gravarCaches({{{cnpj, uf}, resposta}});
}

} // namespace registration
