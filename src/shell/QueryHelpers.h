#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

// The shared query helpers: each runs one short statement on "Data_Base", never commits or
// rolls back (inside a caller's transaction it takes part in it).
namespace shell {

QDateTime DataServidor();
double ProximoSequencial(const QString& sequencia);
QString UsuarioBanco();
QVariant EmpresaCorrente();
QString NomeEmpresa(double codigo);
QVariant BuscaCampo(const QString& tabela, const QString& campo, const QString& chave,
                    const QString& condicao, const QVariant& valor);
void LimpaClausulaIn(int chave);
void InsereClausulaIn(int chave, const QVariant& valor);
QString SubstituiTexto(const QString& texto, const QString& procura, const QString& troca);

// The statement BuscaCampo runs (one line, or two when there is a condition).
QString buscaCampoSql(const QString& tabela, const QString& campo, const QString& chave,
                      const QString& condicao);

} // namespace shell
