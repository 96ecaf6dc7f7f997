#pragma once

#include "ConsoleFixture.h"

#include <QByteArray>
#include <QString>

// Returned routes over the console's small database: record 1 of company 1, imported on day 10
// with a stored answer file, whose orders went to two manifests:
//   manifest 100 (vehicle ABC-1234, model ACCELO, owner FROTA PROPRIA): orders 2 (loading order
//   1, delivery place at -15.60, -56.10) and 1 (loading order 2, the client's place -15.62,
//   -56.08);
//   manifest 101 (no vehicle): order 3 (client 11, no coordinates).
class RoteirizadosFixture : public ConsoleFixture {
  protected:
    // Bytes that no text conversion keeps: a NUL, CR LF, Latin-1 and invalid UTF-8.
    static QByteArray bytesDoArquivo() { return QByteArray("PF\0\r\n\xe9\xff\xfe fim\r\n", 14); }

    void rotaDeDoisRomaneios(int expedido = 0);
    void retorno(qint64 id, const QDateTime& importacao, const QVariant& arquivo = {},
                 const QString& nome = "ROTAS.TXT");
    void romaneio(qint64 numero, qint64 idRetorno, const QVariant& veiculo, int expedido = 0,
                  const QVariant& desenho = {});
    void atribuir(qint64 id, qint64 pedido, qint64 romaneio, int ordem);
    // Rows of the table (for counts before and after).
    int retornos() { return count("KORVA_VEN.RETORNO_ROTEIRIZADOR"); }
    int romaneios() { return count("KORVA_VEN.ROMANEIO"); }
    int pedidosEmRomaneio() { return count("KORVA_VEN.PEDIDO", "SEQUENCIAL_ROMANEIO IS NOT NULL"); }
};
