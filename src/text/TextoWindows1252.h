#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

namespace shell {

// The text as Windows-1252 bytes; a character the code page cannot hold becomes "?".
QByteArray paraWindows1252(const QString& texto);
// The Windows-1252 bytes as text; a byte the code page leaves unassigned keeps its code (a C1
// control), so that nothing is lost.
QString deWindows1252(const char* bytes, qsizetype tamanho);
inline QString deWindows1252(const QByteArray& bytes) {
    return deWindows1252(bytes.constData(), bytes.size());
}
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
