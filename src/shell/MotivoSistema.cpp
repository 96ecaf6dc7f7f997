/*
 * Looks an English system message up in a fixed table and returns its translation with the
 * original after it. The table holds only source texts; the translation is made on each call, so
 * the result follows the interface language in force at that moment.
 */
#include "shell/MotivoSistema.h"

#include "shell/Textos.h"

#include <QHash>

namespace shell {

namespace {

// The common reasons, as the C library, Qt and libcurl write them, with their Portuguese text.
const QHash<QString, const char*>& motivos() {
    // Built once, on the first call. QT_TRANSLATE_NOOP only marks each literal for the translation
    // tools under the context korva and leaves it unchanged; translating here instead would freeze
    // the language of the first call. The values point to string literals, which stay valid for
    // the whole run. A key must match the message letter for letter, case and punctuation
    // included.
    static const QHash<QString, const char*> tabela{
        // Files.
        {"No such file or directory",
         QT_TRANSLATE_NOOP("korva", "Arquivo ou diretório inexistente")},
        {"Permission denied", QT_TRANSLATE_NOOP("korva", "Permissão negada")},
        {"Not a directory", QT_TRANSLATE_NOOP("korva", "Não é um diretório")},
        {"Is a directory", QT_TRANSLATE_NOOP("korva", "É um diretório")},
        {"File exists", QT_TRANSLATE_NOOP("korva", "O arquivo já existe")},
        {"No space left on device",
         QT_TRANSLATE_NOOP("korva", "Não há espaço livre no dispositivo")},
        {"Disk quota exceeded", QT_TRANSLATE_NOOP("korva", "Cota de disco excedida")},
        {"Read-only file system",
         QT_TRANSLATE_NOOP("korva", "Sistema de arquivos somente para leitura")},
        {"Too many open files", QT_TRANSLATE_NOOP("korva", "Arquivos abertos demais")},
        {"File name too long", QT_TRANSLATE_NOOP("korva", "Nome de arquivo longo demais")},
        {"Input/output error", QT_TRANSLATE_NOOP("korva", "Erro de entrada/saída")},
        {"Operation not permitted", QT_TRANSLATE_NOOP("korva", "Operação não permitida")},
        {"Unknown error", QT_TRANSLATE_NOOP("korva", "Erro desconhecido")},
        // Connections.
        {"Connection refused", QT_TRANSLATE_NOOP("korva", "Conexão recusada")},
        {"Connection reset by peer",
         QT_TRANSLATE_NOOP("korva", "Conexão interrompida pelo servidor")},
        {"Connection timed out", QT_TRANSLATE_NOOP("korva", "Tempo de conexão esgotado")},
        {"Network is unreachable", QT_TRANSLATE_NOOP("korva", "Rede inacessível")},
        {"No route to host", QT_TRANSLATE_NOOP("korva", "Servidor inacessível")},
        {"Couldn't resolve host name",
         QT_TRANSLATE_NOOP("korva", "Não foi possível encontrar o servidor pelo nome")},
        {"Couldn't connect to server",
         QT_TRANSLATE_NOOP("korva", "Não foi possível conectar ao servidor")},
        {"Server returned nothing (no headers, no data)",
         QT_TRANSLATE_NOOP("korva", "O servidor não respondeu nada")},
        {"Timeout was reached", QT_TRANSLATE_NOOP("korva", "Tempo limite esgotado")},
        {"Failure when receiving data from the peer",
         QT_TRANSLATE_NOOP("korva", "Falha ao receber dados do servidor")},
        {"Failed sending data to the peer",
         QT_TRANSLATE_NOOP("korva", "Falha ao enviar dados ao servidor")},
        {"Transferred a partial file", QT_TRANSLATE_NOOP("korva", "A resposta chegou incompleta")},
        {"Weird server reply", QT_TRANSLATE_NOOP("korva", "Resposta inválida do servidor")},
        {"Unsupported protocol", QT_TRANSLATE_NOOP("korva", "Protocolo não suportado")},
        {"URL using bad/illegal format or missing URL",
         QT_TRANSLATE_NOOP("korva", "Endereço inválido")},
        {"SSL connect error", QT_TRANSLATE_NOOP("korva", "Falha na conexão segura (TLS)")},
        {"SSL peer certificate or SSH remote key was not OK",
         QT_TRANSLATE_NOOP("korva", "O certificado do servidor não foi aceito")},
    };
    return tabela;
}

} // namespace

QString motivoDoSistema(const QString& original) {
    // Trimmed for the lookup because a message may carry spaces or a line end: "Permission denied
    // " finds the same entry as "Permission denied".
    const QString limpo = original.trimmed();
    const auto motivo = motivos().constFind(limpo);
    // An unknown reason goes back untrimmed, exactly as it was received; an empty one takes this
    // path too.
    if (motivo == motivos().constEnd())
        return original;
    const QString traduzido = tr(motivo.value());
    // When the translation is the English text itself, in whatever casing, the parentheses would
    // only repeat it: "File exists" stays so instead of becoming "File exists (File exists)".
    if (traduzido.compare(limpo, Qt::CaseInsensitive) == 0)
        return traduzido;
    return traduzido + " (" + limpo + ")";
}

} // namespace shell
