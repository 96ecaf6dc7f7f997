/*
 * Loads the translation files of one language into a hash from source to translation, then builds
 * the reverse hash from it, so that a text can be looked up from either side.
 */
#include "DicionarioTraducoes.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>
#include <stdexcept>

namespace testsupport {

namespace {

void lerArquivo(const QString& caminho, QHash<QString, QString>& traducoes) {
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + caminho.toStdString());
    QXmlStreamReader xml(&arquivo);
    QString fonte;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // Relies on each source element coming before its translation, as the pair is joined
        // through fonte. A source met again replaces the earlier translation.
        if (xml.name() == u"source")
            fonte = xml.readElementText();
        else if (xml.name() == u"translation")
            traducoes.insert(fonte, xml.readElementText());
    }
    if (xml.hasError())
        throw std::runtime_error(caminho.toStdString() + ": " + xml.errorString().toStdString());
}

} // namespace

DicionarioTraducoes DicionarioTraducoes::ler(const QString& pasta, const QString& sufixo) {
    DicionarioTraducoes d;
    const QDir dir(pasta);
    for (const QString& nome : dir.entryList({"*_" + sufixo + ".ts"}, QDir::Files))
        lerArquivo(dir.filePath(nome), d.traducoes_);
    // Texts that read the same in both languages are left out, so they never count as foreign.
    // When two sources share a translation, one of them is kept.
    for (auto it = d.traducoes_.cbegin(); it != d.traducoes_.cend(); ++it)
        if (it.value() != it.key())
            d.fontes_.insert(it.value(), it.key());
    return d;
}

bool DicionarioTraducoes::traduzDiferente(const QString& fonte) const {
    const auto it = traducoes_.constFind(fonte);
    return it != traducoes_.cend() && it.value() != fonte;
}

bool DicionarioTraducoes::ehTraducaoDiferente(const QString& texto) const {
    return fontes_.contains(texto);
}

} // namespace testsupport
