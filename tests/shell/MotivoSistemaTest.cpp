/*
 * Compares the wording of system error reasons across interface languages, using compiled
 * translations from the build folder. Each case installs its translator, asks for the reason and
 * removes the translator again, so no language leaks into the next one.
 */
#include "shell/MotivoSistema.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// The reason in the interface language the case names ("" is Portuguese, the source).
QString emIdioma(const char* idioma, const char* original) {
    QTranslator tradutor;
    if (*idioma) {
        // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that
        // returns a value.
        EXPECT_TRUE(
            tradutor.load(QString(KORVA_BINARY_DIR "/translations/shell_%1.qm").arg(idioma)));
        QCoreApplication::installTranslator(&tradutor);
    }
    const QString motivo = shell::motivoDoSistema(QString::fromUtf8(original));
    // Harmless for Portuguese, where nothing was installed: Qt just returns false.
    QCoreApplication::removeTranslator(&tradutor);
    return motivo;
}

TEST(MotivoSistemaTest, CommonReasonsReadInTheInterfaceLanguageWithTheOriginal) {
    // A known reason is trimmed before it is looked up, so " Permission denied\n" is found and
    // quoted without the space and line break. An unknown reason passes through unchanged, and an
    // empty one stays empty, with no brackets.
    const struct {
        const char* idioma;
        const char* original;
        const char* esperado;
    } casos[] = {
        {"", "Not a directory", "Não é um diretório (Not a directory)"},
        {"", "Connection refused", "Conexão recusada (Connection refused)"},
        {"", "Server returned nothing (no headers, no data)",
         "O servidor não respondeu nada (Server returned nothing (no headers, no data))"},
        {"", " Permission denied\n", "Permissão negada (Permission denied)"},
        {"es", "No such file or directory",
         "No existe el archivo o el directorio (No such file or directory)"},
        {"en", "Not a directory", "Not a directory"}, // said once
        {"", "Falha própria do servidor", "Falha própria do servidor"},
        {"", "", ""},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(emIdioma(caso.idioma, caso.original), QString::fromUtf8(caso.esperado))
            << caso.idioma << ": " << caso.original;
}

} // namespace
