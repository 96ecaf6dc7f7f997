#include "shell/ChavesConfiguracao.h"

#include "shell/Erro.h"
#include "shell/Textos.h"

#include <QFile>
#include <QRegularExpression>
#include <QUrl>

namespace shell {

const std::vector<ChaveConfiguracao>& chavesConfiguracao() {
    using T = TipoConfiguracao;
    static const std::vector<ChaveConfiguracao> chaves{
        {"Visilog/Endereco", T::Endereco, 0, 0,
         QT_TRANSLATE_NOOP("korva", "endereço do serviço de rotas do Visilog")},
        {"Visilog/Namespace", T::Texto, 0, 0,
         QT_TRANSLATE_NOOP("korva", "espaço de nomes XML do serviço de rotas")},
        {"Visilog/Conta", T::Texto, 0, 0,
         QT_TRANSLATE_NOOP("korva", "conta da instalação no Visilog")},
        {"Visilog/Local", T::Texto, 0, 0,
         QT_TRANSLATE_NOOP("korva", "local da instalação no Visilog")},
        {"Visilog/TempoLimite", T::Inteiro, 1, 3600000,
         QT_TRANSLATE_NOOP("korva", "tempo limite de leitura do serviço de rotas, em milissegundos "
                                    "(padrão 30000)")},
        {"Trafegus/CodigoAplicacao", T::Digitos, 3, 0,
         QT_TRANSLATE_NOOP("korva",
                           "código de aplicação da instalação, enviado como X-App-Trafegus")},
        {"Sefaz/ConsultasSimultaneas", T::Inteiro, 1, 32,
         QT_TRANSLATE_NOOP("korva", "clientes consultados ao mesmo tempo no gerenciador de "
                                    "documentos eletrônicos (padrão 4)")},
        // The map's own check of the template says why a map has no tiles.
        {"Mapa/Tiles", T::Texto, 0, 0,
         QT_TRANSLATE_NOOP("korva", "endereço XYZ do servidor de tiles dos mapas, com {z}, {x} "
                                    "e {y}")},
        {"Mapa/Atribuicao", T::Texto, 0, 0,
         QT_TRANSLATE_NOOP("korva", "atribuição do servidor de tiles, escrita no canto do mapa")},
        {"Banco/SenhaPapel", T::Obsoleta, 0, 0,
         QT_TRANSLATE_NOOP("korva", "não é mais lida: o papel KORVA_USER é habilitado por "
                                    "pertencimento, sem senha")},
    };
    return chaves;
}

QString formaDoValor(const ChaveConfiguracao& chave) {
    switch (chave.tipo) {
    case TipoConfiguracao::Endereco:
        return tr("um endereço http:// ou https://");
    case TipoConfiguracao::Inteiro:
        return tr("um número inteiro de %1 a %2").arg(chave.minimo).arg(chave.maximo);
    case TipoConfiguracao::Digitos:
        return tr("%1 dígitos").arg(chave.minimo);
    case TipoConfiguracao::Obsoleta:
        return tr("ignorada");
    case TipoConfiguracao::Texto:
        break;
    }
    return tr("um texto");
}

namespace {

const ChaveConfiguracao* conhecida(const QString& chave) {
    for (const ChaveConfiguracao& c : chavesConfiguracao())
        if (c.chave.compare(chave, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

bool valorAceito(const ChaveConfiguracao& chave, const QString& valor) {
    switch (chave.tipo) {
    case TipoConfiguracao::Endereco: {
        const QUrl url(valor, QUrl::StrictMode);
        return url.isValid() && (url.scheme() == "http" || url.scheme() == "https") &&
               !url.host().isEmpty();
    }
    case TipoConfiguracao::Inteiro: {
        static const QRegularExpression inteiro("^[0-9]{1,10}$");
        const qlonglong numero = valor.toLongLong();
        return inteiro.match(valor).hasMatch() && numero >= chave.minimo && numero <= chave.maximo;
    }
    case TipoConfiguracao::Digitos:
        return QRegularExpression(QString("^[0-9]{%1}$").arg(chave.minimo)).match(valor).hasMatch();
    case TipoConfiguracao::Obsoleta:
    case TipoConfiguracao::Texto:
        break;
    }
    return true;
}

// A value as QSettings reads it: surrounding blanks and one pair of quotes removed.
QString valorDaLinha(const QString& texto) {
    QString valor = texto.trimmed();
    if (valor.size() >= 2 && valor.startsWith('"') && valor.endsWith('"'))
        valor = valor.mid(1, valor.size() - 2);
    return valor;
}

[[noreturn]] void recusar(const QString& caminho, int linha, const QString& mensagem) {
    throw Erro(
        tr("Arquivo de configuração %1, linha %2: %3").arg(caminho).arg(linha).arg(mensagem));
}

void validarLinha(const QString& caminho, int numero, const QString& linha, QString& grupo) {
    const QString texto = linha.trimmed();
    if (texto.isEmpty() || texto.startsWith(';') || texto.startsWith('#'))
        return;
    if (texto.startsWith('[')) {
        if (!texto.endsWith(']'))
            recusar(caminho, numero, tr("grupo mal formado: %1").arg(texto));
        grupo = texto.mid(1, texto.size() - 2).trimmed();
        return;
    }
    const qsizetype igual = texto.indexOf('=');
    if (igual <= 0)
        recusar(caminho, numero, tr("linha sem \"chave=valor\": %1").arg(texto));
    const QString nome = texto.left(igual).trimmed();
    const QString chave = grupo.isEmpty() ? nome : grupo + "/" + nome;
    const ChaveConfiguracao* c = conhecida(chave);
    if (!c)
        recusar(caminho, numero, tr("configuração desconhecida \"%1\"").arg(chave));
    const QString valor = valorDaLinha(texto.mid(igual + 1));
    if (!valor.isEmpty() && !valorAceito(*c, valor))
        recusar(caminho, numero,
                tr("valor inválido de \"%1\": \"%2\" (esperado %3)")
                    .arg(c->chave, valor, formaDoValor(*c)));
}

} // namespace

void validarArquivoConfiguracao(const QString& caminho) {
    QFile arquivo(caminho);
    if (!arquivo.exists())
        return;
    if (!arquivo.open(QIODevice::ReadOnly | QIODevice::Text))
        throw Erro(tr("Arquivo de configuração %1 não pode ser lido: %2")
                       .arg(caminho, arquivo.errorString()));
    QString grupo;
    int numero = 0;
    while (!arquivo.atEnd()) {
        const QString linha = QString::fromUtf8(arquivo.readLine());
        validarLinha(caminho, ++numero, linha, grupo);
    }
}

} // namespace shell
