#include "shell/QueryHelpers.h"

#include "shell/FilaClausulaIn.h"

#include "db/DbError.h"
#include "db/StoredDate.h"

#include "db/Dataset.h"
#include "db/Pipeline.h"
#include "db/Query.h"
#include "shell/Erro.h"
#include "shell/Textos.h"

#include <algorithm>
#include <vector>

namespace shell {

namespace {
const db::Dialect& dialect() {
    return db::Connection::dataBase().dialect();
}
} // namespace

QDateTime DataServidor() {
    return db::scalar("SELECT " + dialect().serverTime() + " AS \"Data\"").toDateTime();
}

Sequencia::Sequencia(const QString& sequencia) : nome_(sequencia.trimmed()) {}

Sequencia::~Sequencia() = default;

double Sequencia::proximo() {
    if (!reservados_.empty()) {
        const double valor = reservados_.front();
        reservados_.pop_front();
        return valor;
    }
    try {
        if (!query_)
            query_ = std::make_unique<db::Query>("SELECT " + dialect().nextValue(nome_) +
                                                 " AS SEQUENCIAL");
        query_->exec();
        if (!query_->next())
            throw Erro(nome_);
        const double valor = query_->value(0).toDouble();
        while (query_->next()) {
        }
        return valor;
    } catch (const db::DbError& e) {
        query_.reset();
        if (e.connectionLost())
            throw;
        throw Erro(tr("Sequence %1 não existe!").arg(nome_));
    } catch (...) {
        query_.reset();
        throw Erro(tr("Sequence %1 não existe!").arg(nome_));
    }
}

void Sequencia::reservar(int quantidade) {
    db::Dataset consulta; // one round trip to a server
    if (!prepararReserva(consulta, quantidade))
        return;
    abrirReserva(consulta);
    receberReserva(consulta);
}

bool Sequencia::prepararReserva(db::Dataset& consulta, int quantidade) const {
    if (quantidade <= 0)
        return false;
    consulta.setSql("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                    "WHERE i < :quantidade) SELECT " +
                    dialect().nextValue(nome_) + " AS SEQUENCIAL FROM n");
    consulta.setParam("quantidade", quantidade);
    return true;
}

void Sequencia::abrirReserva(db::Dataset& consulta) const {
    try {
        consulta.open();
    } catch (const db::DbError& e) {
        if (e.connectionLost())
            throw;
        throw Erro(tr("Sequence %1 não existe!").arg(nome_));
    }
}

void Sequencia::receberReserva(const db::Dataset& consulta) {
    std::vector<double> valores;
    for (int linha = 0; linha < consulta.recordCount(); ++linha)
        valores.push_back(consulta.value(linha, 0).toDouble());
    std::sort(valores.begin(), valores.end());
    reservados_.insert(reservados_.end(), valores.begin(), valores.end());
}

// One draw: one statement, sent once (a server answers it in one round trip).
double ProximoSequencial(const QString& sequencia) {
    const QString nome = sequencia.trimmed();
    try {
        const QVariant valor = db::scalar("SELECT " + dialect().nextValue(nome) + " AS SEQUENCIAL");
        if (valor.isNull())
            throw Erro(nome);
        return valor.toDouble();
    } catch (const db::DbError& e) {
        if (e.connectionLost())
            throw;
        throw Erro(tr("Sequence %1 não existe!").arg(nome));
    } catch (...) {
        throw Erro(tr("Sequence %1 não existe!").arg(nome));
    }
}

QString UsuarioBanco() {
    return db::scalar("SELECT " + dialect().sessionUser() + " AS \"USER\"").toString();
}

QVariant EmpresaCorrente() {
    return db::scalar("SELECT " + dialect().program("KORVA.PKG_KORVA.GET_EMPRESA") +
                      "() AS EMPRESA")
        .toInt();
}

namespace {
QString nomeDaEmpresa(double codigo, const QVariant& razaoSocial) {
    return codigo <= 0 ? QString("<Todas>") : razaoSocial.toString().toUpper();
}
} // namespace

Sessao lerSessao() {
    db::Dataset sessao;
    sessao.setSql("SELECT " + dialect().serverTime() + " AS DATA, " + dialect().sessionUser() +
                  " AS USUARIO, e.EMPRESA, (SELECT RAZAO_SOCIAL FROM KORVA_FIS.EMPRESA WHERE "
                  "Codigo_Empresa = e.EMPRESA) AS NOME\nFROM (SELECT " +
                  dialect().program("KORVA.PKG_KORVA.GET_EMPRESA") + "() AS EMPRESA) e");
    sessao.open();
    const int empresa = sessao.value(0, "EMPRESA").toInt();
    return {sessao.value(0, "DATA").toDateTime(), sessao.value(0, "USUARIO").toString(), empresa,
            nomeDaEmpresa(empresa, sessao.value(0, "NOME"))};
}

QString NomeEmpresa(double codigo) {
    if (codigo <= 0)
        return nomeDaEmpresa(codigo, {});
    return db::scalar("select RAZAO_SOCIAL NOME from KORVA_FIS.EMPRESA "
                      "WHERE Codigo_Empresa=:empresa",
                      {{"empresa", codigo}})
        .toString()
        .toUpper();
}

QString buscaCampoSql(const QString& tabela, const QString& campo, const QString& chave,
                      const QString& condicao) {
    QString sql = "SELECT " + campo + " FROM " + tabela + " WHERE " + chave + " = :1";
    // The parentheses keep an OR inside the condition from bypassing the key test, as AND binds
    // tighter.
    if (!condicao.isEmpty())
        sql += "\nAND (" + condicao + ")";
    return sql;
}

// The key is always compared as text: the server converts it to the column's type. A null key
// is the empty text, which the host's server takes as null (it finds no row).
QVariant BuscaCampo(const QString& tabela, const QString& campo, const QString& chave,
                    const QString& condicao, const QVariant& valor) {
    db::Query query(buscaCampoSql(tabela, campo, chave, condicao));
    const QString texto = valor.isNull() ? QString() : valor.toString();
    query.bind("1", texto.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(texto));
    query.exec();
    return query.next() ? query.value(0) : QVariant();
}

void LimpaClausulaIn(int chave) {
    db::execute("DELETE FROM KORVA.CLAUSULA_IN WHERE CHAVE = :Chave", {{"Chave", chave}});
}

namespace {

QString colunaDoValor(const QVariant& valor) {
    if (valor.isNull())
        return {};
    // Types outside this list, such as bool and long long, give no column, as null does, and
    // sqlClausulaIn turns that into an Erro. The returned text also closes the column list.
    switch (valor.typeId()) {
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::Float:
    case QMetaType::Double:
    case QMetaType::UChar:
        return "NUMERO ) ";
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return "DATA )";
    case QMetaType::QString:
    case QMetaType::QByteArray:
        return "CARACTER ) ";
    default:
        return {};
    }
}

QString comoTexto(const QVariant& valor) {
    // A date without a time is filed as the start of its day.
    if (valor.typeId() == QMetaType::QDate)
        return db::storedDateText(valor.toDate().startOfDay());
    if (valor.typeId() == QMetaType::QDateTime)
        return db::storedDateText(valor.toDateTime());
    if (valor.typeId() == QMetaType::UChar)
        return QString::number(valor.toUInt());
    return valor.toString();
}

QString sqlClausulaIn(const QVariant& valor) {
    const QString coluna = colunaDoValor(valor);
    if (coluna.isEmpty())
        throw Erro(tr("Tipo de dado inválido!"));
    return "INSERT INTO KORVA.CLAUSULA_IN ( CHAVE , \n" + coluna + "\nVALUES ( :CHAVE , :DADOS )";
}

} // namespace

void enfileirarClausulaIn(db::Pipeline& fila, int chave, const QVariant& valor) {
    fila.add(sqlClausulaIn(valor), {{"CHAVE", chave}, {"DADOS", comoTexto(valor)}});
}

ClausulaIn::ClausulaIn(int chave) : chave_(chave) {}

ClausulaIn::~ClausulaIn() = default;

void ClausulaIn::inserir(const QVariant& valor) {
    const QString sql = sqlClausulaIn(valor);
    // The SQL differs only by column, so the map holds at most three statements; the reference
    // lets the new one be stored in its slot.
    std::unique_ptr<db::Query>& query = consultas_[sql];
    if (!query)
        query = std::make_unique<db::Query>(sql);
    query->bind("CHAVE", chave_);
    query->bind("DADOS", comoTexto(valor));
    query->exec();
}

void InsereClausulaIn(int chave, const QVariant& valor) {
    ClausulaIn(chave).inserir(valor);
}

QString SubstituiTexto(const QString& texto, const QString& procura, const QString& troca) {
    // An empty search text would match at the same position again and again, and the loop would
    // never end.
    if (procura.isEmpty())
        return texto;
    QString result;
    qsizetype from = 0;
    for (qsizetype at = texto.indexOf(procura, from); at >= 0; at = texto.indexOf(procura, from)) {
        result += texto.mid(from, at - from) + troca;
        // Continues after the match in the source, so inserted text is never searched again: "aaa"
        // with "aa" replaced by "b" gives "ba".
        from = at + procura.size();
    }
    return result + texto.mid(from);
}

} // namespace shell
