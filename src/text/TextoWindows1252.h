#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

namespace shell {

// The text as Windows-1252 bytes; a character the code page cannot hold becomes "?".
QByteArray paraWindows1252(const QString& texto);
// The characters of the text (each once, in order) that paraWindows1252 writes as "?".
QString foraDeWindows1252(const QString& texto);

// Writes the lines of the planners' text files: Windows-1252, no byte-order mark, CR LF line
// ends. Raises shell::Erro naming the device's reason when a write fails.
class EscritorWindows1252 {
  public:
    explicit EscritorWindows1252(QIODevice& destino) : destino_(destino) {}

    void escrever(const QString& texto);
    void terminarLinha();
    void escreverLinha(const QString& texto);

  private:
    void gravar(const QByteArray& bytes);
    QIODevice& destino_;
};

} // namespace shell
