#pragma once

#include "support/FakeInteracao.h"
#include "support/TestDatabase.h"

#include <QMap>
#include <QTemporaryDir>

// A company (1) with sales parameters, a registered vehicle "ABC-1234" (10), a client (50) and
// orders 1001 to 1003 of the company, 2001 of another company; answer files are written into a
// temporary folder.
class ImportFixture : public testsupport::DatabaseTest {
  protected:
    void SetUp() override;

    void parametros(const QVariantMap& valores); // updates the company's sales parameters
    void pedido(qint64 numero, int empresa = 1, const QVariantMap& extra = {});
    void veiculo(qint64 codigo, const QString& placa, const QVariantMap& extra = {});
    QString arquivo(const QByteArray& conteudo, const QString& nome = "retorno.txt");
    QString arquivo(const QStringList& linhas, const QString& nome = "retorno.txt");

    // The database refuses the event ("INSERT", "UPDATE OF COLUMN") on the table ("SCHEMA.TABLE")
    // with the message, through a trigger.
    void recusar(const QString& tabela, const QString& evento, const QString& mensagem);

    // Everything an import can write: row counts of its tables and the columns it updates.
    QMap<QString, QString> fotografia();
    QVariant valor(const QString& sql);

    testsupport::FakeInteracao interacao;
    QTemporaryDir pasta;
};

// The Qt messages (the database drivers' warnings among them) emitted while it lives.
class MensagensQt {
  public:
    MensagensQt();
    ~MensagensQt();
    MensagensQt(const MensagensQt&) = delete;
    MensagensQt& operator=(const MensagensQt&) = delete;
    QStringList textos() const;

  private:
    QtMessageHandler anterior_;
};

// Lines of the Pathfind answer, fields placed at their columns.
QString cabecalhoPathfind(const QString& placa, int entregas, const QString& km,
                          const QString& pedagio);
QString pedidoPathfind(const QString& placa, int ordem, qint64 cliente, qint64 pedido,
                       const QString& latitude = "-23.5", const QString& longitude = "-46.6");
QString pedidoPathfindMonitoramento(const QString& rotaId, const QString& placa, int ordem,
                                    qint64 pedido);
