#include "registration/CacheCadastro.h"

#include "db/Query.h"
#include "db/Transaction.h"
#include "registration/XmlCadastro.h"

namespace registration {

namespace {

constexpr int kTamanhoMaximo = 4000;

void gravarLinhas(db::Connection& conexao, const QString& cnpj, const QString& uf,
                  const QString& resposta) {
    const db::Dialect& dialeto = conexao.dialect();
    const QVariantMap chave{{"pCNPJ", cnpj}, {"pUF", uf}};
    db::execute("DELETE FROM KORVA.CACHE_CADASTRO WHERE data <= " +
                    dialeto.truncDay(dialeto.addDays(dialeto.serverTime(), -2)),
                {}, conexao);
    db::execute("DELETE FROM KORVA.CACHE_CADASTRO WHERE cnpj = :pCNPJ AND uf = :pUF", chave,
                conexao);
    QVariantMap linha = chave;
    linha.insert("pXML", resposta);
    db::execute("INSERT INTO KORVA.CACHE_CADASTRO (cnpj, uf, xml, data) "
                "VALUES (:pCNPJ, :pUF, :pXML, " +
                    dialeto.serverTime() + ")",
                linha, conexao);
}

} // namespace

namespace {

// The rows of the last 24 hours.
QString sqlCacheDoDia(const db::Dialect& dialeto) {
    return "SELECT cnpj, uf, xml FROM KORVA.CACHE_CADASTRO WHERE data >= " +
           dialeto.addDays(dialeto.serverTime(), -1);
}

QString comStatus(const QString& resposta) {
    return GetValueTag("cStat", resposta).isEmpty() ? QString() : resposta;
}

} // namespace

QString lerCache(const QString& cnpj, const QString& uf) {
    db::Query query;
    query.prepare(sqlCacheDoDia(query.dialect()) + " AND cnpj = :pCNPJ AND uf = :pUF");
    query.bind("pCNPJ", cnpj).bind("pUF", uf).exec();
    return comStatus(query.next() ? query.value("xml").toString() : QString());
}

QHash<QString, QString> lerCacheDoDia() {
    db::Query query;
    query.prepare(sqlCacheDoDia(query.dialect()));
    query.exec();
    QHash<QString, QString> respostas;
    while (query.next())
        if (const QString resposta = comStatus(query.value("xml").toString()); !resposta.isEmpty())
            respostas.insert(
                chaveCache(query.value("cnpj").toString(), query.value("uf").toString()), resposta);
    return respostas;
}

QString chaveCache(const QString& cnpj, const QString& uf) {
    return cnpj + u'\t' + uf;
}

bool podeGuardarNoCache(const QString& resposta) {
    return resposta.size() <= kTamanhoMaximo && !GetValueTag("cStat", resposta).isEmpty();
}

void gravarCache(const QString& cnpj, const QString& uf, const QString& resposta) {
    db::Connection& conexao = db::Connection::dataBase();
    db::Transaction transacao(conexao);
    gravarLinhas(conexao, cnpj, uf, resposta);
    transacao.commit();
}

} // namespace registration
