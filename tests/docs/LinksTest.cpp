// The documentation's links: every relative link and picture of the README and docs/ names a
// file of the tree, and every "#anchor" a heading of the file it points into.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

QString ler(const QString& caminho) {
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::ReadOnly) ? QString::fromUtf8(arquivo.readAll()) : QString();
}

// GitHub's anchor of a heading: lower case, punctuation dropped, blanks as "-".
QSet<QString> ancoras(const QString& texto) {
    QSet<QString> todas;
    static const QRegularExpression titulo("^#+\\s+(.*)$", QRegularExpression::MultilineOption);
    for (auto it = titulo.globalMatch(texto); it.hasNext();) {
        QString a = it.next().captured(1).trimmed().toLower();
        a.remove(QRegularExpression("[^\\w\\- ]", QRegularExpression::UseUnicodePropertiesOption));
        todas.insert(a.replace(' ', '-'));
    }
    return todas;
}

QStringList documentos() {
    const QDir raiz(KORVA_SOURCE_DIR);
    QStringList arquivos{raiz.filePath("README.md"), raiz.filePath("host/schema/README.md")};
    for (QDirIterator it(raiz.filePath("docs"), {"*.md"}, QDir::Files,
                         QDirIterator::Subdirectories);
         it.hasNext();)
        arquivos << it.next();
    return arquivos;
}

TEST(LinksTest, EveryRelativeLinkNamesAFileAndEveryAnchorAHeading) {
    static const QRegularExpression link("!?\\[[^\\]]*\\]\\(([^)\\s]+)\\)");
    int vistos = 0;
    for (const QString& documento : documentos()) {
        const QString texto = ler(documento);
        ASSERT_FALSE(texto.isEmpty()) << documento.toStdString();
        for (auto it = link.globalMatch(texto); it.hasNext();) {
            const QString alvo = it.next().captured(1);
            if (alvo.contains("://") || alvo.startsWith("mailto:"))
                continue;
            ++vistos;
            const QString arquivo = alvo.section('#', 0, 0);
            const QString ancora = alvo.section('#', 1);
            const QString caminho =
                arquivo.isEmpty() ? documento : QFileInfo(documento).dir().filePath(arquivo);
            EXPECT_TRUE(QFileInfo::exists(caminho))
                << documento.toStdString() << ": " << alvo.toStdString();
            if (!ancora.isEmpty() && QFileInfo(caminho).isFile()) {
                EXPECT_TRUE(ancoras(ler(caminho)).contains(ancora))
                    << documento.toStdString() << ": " << alvo.toStdString();
            }
        }
    }
    EXPECT_GT(vistos, 5); // the README's pictures and reference at least
}

// The README opens with the two commands of a fresh machine.
TEST(LinksTest, TheReadmeStartsWithTheTwoCommands) {
    const QStringList linhas = ler(QDir(KORVA_SOURCE_DIR).filePath("README.md")).split('\n');
    ASSERT_GT(linhas.size(), 6);
    EXPECT_TRUE(linhas[4].trimmed().startsWith("scripts/demo")) << linhas[4].toStdString();
    EXPECT_TRUE(linhas[5].trimmed().startsWith("scripts/test")) << linhas[5].toStdString();
}

} // namespace
