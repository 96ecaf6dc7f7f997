#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <deque>
#include <map>
#include <memory>

namespace db {
class Dataset;
class Query;
} // namespace db

// The shared query helpers: each runs one short statement on "Data_Base", never commits or
// rolls back (inside a caller's transaction it takes part in it).
namespace shell {

QDateTime DataServidor();
double ProximoSequencial(const QString& sequencia);
QString UsuarioBanco();
QVariant EmpresaCorrente();
QString NomeEmpresa(double codigo);

// What the four above give for the session, read by one statement.
struct Sessao {
    QDateTime data;
    QString usuario;
    int empresa = 0;
    QString nomeEmpresa;
};
Sessao lerSessao();
QVariant BuscaCampo(const QString& tabela, const QString& campo, const QString& chave,
                    const QString& condicao, const QVariant& valor);
void LimpaClausulaIn(int chave);
void InsereClausulaIn(int chave, const QVariant& valor);
QString SubstituiTexto(const QString& texto, const QString& procura, const QString& troca);

// Draws the values of one sequence as ProximoSequencial does, through one statement prepared
// on the first value and run again for every other (a run that draws one value per row).
// `reservar` draws the next n values in one statement, which `proximo` then hands out in
// ascending order before it draws again.
class Sequencia {
  public:
    explicit Sequencia(const QString& sequencia);
    ~Sequencia();
    Sequencia(const Sequencia&) = delete;
    Sequencia& operator=(const Sequencia&) = delete;

    double proximo();
    void reservar(int quantidade);
    // The same in steps, for a caller that opens the statement with others: the statement that
    // draws `quantidade` numbers (false when there is nothing to draw), opened alone with the
    // error of a missing sequence, and the numbers it drew kept for proximo().
    bool prepararReserva(db::Dataset& consulta, int quantidade) const;
    void abrirReserva(db::Dataset& consulta) const;
    void receberReserva(const db::Dataset& consulta);

  private:
    QString nome_;
    std::unique_ptr<db::Query> query_;
    std::deque<double> reservados_;
};

// Files values under one key of the key lists as InsereClausulaIn does, through one statement
// per value column prepared on its first value (a run that files one value per row).
class ClausulaIn {
  public:
    explicit ClausulaIn(int chave);
    ~ClausulaIn();
    ClausulaIn(const ClausulaIn&) = delete;
    ClausulaIn& operator=(const ClausulaIn&) = delete;

    void inserir(const QVariant& valor);

  private:
    int chave_;
    std::map<QString, std::unique_ptr<db::Query>> consultas_;
};

// The statement BuscaCampo runs (one line, or two when there is a condition).
QString buscaCampoSql(const QString& tabela, const QString& campo, const QString& chave,
                      const QString& condicao);

} // namespace shell
