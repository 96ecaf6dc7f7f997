/*
 * Reads the document manager's settings and turns them into the HTTP request of a registration
 * query. lerParametrosEDoc fills the struct with plain texts, problemaEndereco reports a bad
 * address as text instead of throwing, and montarRequisicao builds the request. The last two share
 * enderecoBase, so the address checked is the one called, but montarRequisicao does not run the
 * check itself.
 */
#include "registration/ParametrosEDoc.h"

#include "db/Query.h"

#include <QUrl>

namespace registration {

namespace {

QString texto(const QVariant& valor) {
    if (valor.isNull())
        return {};
    // Fifteen significant digits keep a 14-digit tax number whole and without an exponent; a port
    // of 8080.0 becomes "8080".
    if (valor.typeId() == QMetaType::Double)
        return QString::number(valor.toDouble(), 'g', 15);
    return valor.toString();
}

QByteArray codificado(const QString& valor) {
    return QUrl::toPercentEncoding(valor);
}

} // namespace

std::optional<ParametrosEDoc> lerParametrosEDoc() {
    db::Query query;
    query.prepare("SELECT e.cgc cnpj, p.edoc_host, p.edoc_porta, p.edoc_grupo, p.edoc_usuario, "
                  "p.edoc_senha\n"
                  "FROM korva_fis.empresa e, korva_nfe.parametros p\n"
                  "WHERE e.codigo_empresa = p.codigo_empresa\n"
                  "AND e.codigo_empresa = " +
                  query.dialect().program("KORVA.PKG_KORVA.GET_EMPRESA") + "()");
    query.exec();
    // The join needs both the company and its settings record; when either is absent there is no
    // row, which is reported as nullopt and not as an error.
    if (!query.next())
        return std::nullopt;
    ParametrosEDoc parametros{texto(query.value("cnpj")),         texto(query.value("edoc_host")),
                              texto(query.value("edoc_porta")),   texto(query.value("edoc_grupo")),
                              texto(query.value("edoc_usuario")), texto(query.value("edoc_senha"))};
    return parametros;
}

QString problemaEndereco(const ParametrosEDoc& parametros) {
    const QString host = parametros.host.trimmed();
    const QString porta = parametros.porta.trimmed();
    if (host.isEmpty())
        return "Endereço do gerenciador de documentos (EDOC_HOST) em branco.";
    if (porta.isEmpty())
        return "Porta do gerenciador de documentos (EDOC_PORTA) em branco.";
    bool numero = false;
    const int valor = porta.toInt(&numero);
    // Text such as "80a" fails the conversion, and 0 or 65536 fails the range.
    if (!numero || valor < 1 || valor > 65535)
        return "Porta do gerenciador de documentos (EDOC_PORTA) inválida: " + porta;
    // Strict parsing keeps QUrl from repairing a malformed address, so the error is reported here.
    const QUrl base(enderecoBase(parametros), QUrl::StrictMode);
    if (!base.isValid() || base.host().isEmpty() || host.contains(' '))
        return "Endereço do gerenciador de documentos (EDOC_HOST) inválido: " + host;
    return {};
}

QString enderecoBase(const ParametrosEDoc& parametros) {
    const QString endereco = parametros.host + ":" + parametros.porta;
    return parametros.host.trimmed().startsWith("http") ? endereco : "http://" + endereco;
}

net::HttpRequest montarRequisicao(const ParametrosEDoc& parametros, const QString& documento,
                                  const QString& uf, int tempoLimiteMs) {
    net::HttpRequest requisicao;
    requisicao.method = "GET";
    // Each value is encoded before joining, so a group "A&B" travels as "A%26B" and cannot split
    // into another parameter. The headers below carry the same values as plain UTF-8.
    const QByteArray consulta = "?grupo=" + codificado(parametros.grupo) +
                                "&cnpj=" + codificado(parametros.cnpj) +
                                "&CNPJConsCad=" + codificado(documento) + "&UF=" + codificado(uf);
    requisicao.url = QUrl(enderecoBase(parametros) + "/ManagerAPIWeb/nfe/conscad" +
                              QString::fromLatin1(consulta),
                          QUrl::StrictMode);
    requisicao.headers = {{"encode", "true"},
                          {"cnpj", parametros.cnpj.toUtf8()},
                          {"grupo", parametros.grupo.toUtf8()}};
    requisicao.basicAuth = true;
    requisicao.user = parametros.usuario;
    requisicao.password = parametros.senha;
    requisicao.timeoutMs = tempoLimiteMs;
    return requisicao;
}

} // namespace registration
