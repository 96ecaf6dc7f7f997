/*
 * Simulates the registration query of an e-document manager on top of the HTTP server in
 * FakeHttpPeer. The constructor installs consulta as the rule, so the base hands it each request
 * that no queued answer has taken. consulta checks path, credentials and parameters in that order,
 * then picks made-up registrations by the last digit of the CNPJ and has retConsCad turn them into
 * text. Credentials and delay may change while server threads are answering, so settingsMutex_
 * guards them.
 */
#include "peers/FakeEdocManager.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>

namespace peers {

namespace {

const char* const kPath = "/ManagerAPIWeb/nfe/conscad";

// Lets a CNPJ arrive with its punctuation: 12.34-0 becomes 12340. The lambda takes unsigned char
// because isdigit is undefined for negative values, which the bytes of accented letters can have
// as plain char.
std::string digitsOf(const std::string& text) {
    std::string digits;
    std::copy_if(text.begin(), text.end(), std::back_inserter(digits),
                 [](unsigned char c) { return std::isdigit(c) != 0; });
    return digits;
}

std::string motivoDe(const std::string& cStat) {
    if (cStat == "111")
        return "Consulta cadastro com uma ocorrência";
    if (cStat == "112")
        return "Consulta cadastro com mais de uma ocorrência";
    return "Rejeição: CNPJ do contribuinte consultado inválido";
}

std::string infCad(const Cadastro& cadastro, const std::string& cnpj, const std::string& uf) {
    return "<infCad>\n<IE>" + cadastro.ie + "</IE>\n<CNPJ>" + cnpj + "</CNPJ>\n<UF>" + uf +
           "</UF>\n<cSit>" + cadastro.cSit + "</cSit>\n<xNome>" + cadastro.nome +
           "</xNome>\n<xRegApur>NORMAL - REGIME PERIÓDICO DE APURAÇÃO</xRegApur>\n"
           "<CNAE>4639701</CNAE>\n<ender>\n<xLgr>RUA DAS FLORES</xLgr>\n<nro>100</nro>\n"
           "<xBairro>CENTRO</xBairro>\n<xMun>SAO PAULO</xMun>\n<CEP>01001000</CEP>\n</ender>\n"
           "</infCad>\n";
}

// A text without digits counts as ending in 1, which keeps back() off an empty string and leads to
// the enabled registration.
std::vector<Cadastro> cadastrosPorRegra(const std::string& digits) {
    const char last = digits.empty() ? '1' : digits.back();
    if (last == '0')
        return {{"110000000000", "0", "CLIENTE INATIVO LTDA"}};
    if (last == '9')
        return {{"110000000001", "0", "CLIENTE FILIAL INATIVA LTDA"},
                {"110000000002", "1", "CLIENTE FILIAL ATIVA LTDA"}};
    return {{"110000000000", "1", "CLIENTE HABILITADO LTDA"}};
}

} // namespace

std::string retConsCad(const std::string& cStat, const std::string& cnpj, const std::string& uf,
                       const std::vector<Cadastro>& cadastros) {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<retConsCad versao=\"2.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\">\n"
                       "<infCons>\n<verAplic>SP_NFE_PL_008i2</verAplic>\n<cStat>" +
                       cStat + "</cStat>\n<xMotivo>" + motivoDe(cStat) + "</xMotivo>\n<UF>" + uf +
                       "</UF>\n<CNPJ>" + cnpj + "</CNPJ>\n<cUF>35</cUF>\n";
    for (const Cadastro& cadastro : cadastros)
        text += infCad(cadastro, cnpj, uf);
    return text + "</infCons>\n</retConsCad>\n";
}

FakeEdocManager::FakeEdocManager(int port) : FakeHttpPeer(port) {
    setRule([this](const RecordedRequest& request) { return consulta(request); });
}

void FakeEdocManager::setCredentials(const std::string& user, const std::string& password) {
    std::lock_guard lock(settingsMutex_);
    user_ = user;
    password_ = password;
}

void FakeEdocManager::setDelay(std::chrono::milliseconds delay) {
    std::lock_guard lock(settingsMutex_);
    delay_ = delay;
}

bool FakeEdocManager::authorized(const RecordedRequest& request) const {
    std::lock_guard lock(settingsMutex_);
    // An empty user switches the check off.
    if (user_.empty())
        return true;
    // The recorder keeps only the user: compare the whole header for the password.
    return request.header("Authorization") ==
           httplib::make_basic_authentication_header(user_, password_).second;
}

ScriptedAnswer FakeEdocManager::consulta(const RecordedRequest& request) const {
    if (request.path != kPath)
        return {404, "Not Found"};
    if (!authorized(request))
        return {401, "Unauthorized"};
    const std::string cnpj = request.param("CNPJConsCad");
    const std::string uf = request.param("UF");
    // A missing parameter is reported with status 200, so a client has to read the body to notice
    // it.
    if (cnpj.empty() || uf.empty())
        return {200, "EspdManNFeException|Parametros CNPJConsCad e UF obrigatorios;"};
    const std::string digits = digitsOf(cnpj);
    const auto cadastros = cadastrosPorRegra(digits);
    // Locked only now because authorized takes the same non-recursive mutex. Two registrations
    // give cStat 112, one gives 111. The delay goes with this answer alone; the refusals above
    // leave at once.
    std::lock_guard lock(settingsMutex_);
    return {200, retConsCad(cadastros.size() > 1 ? "112" : "111", digits, uf, cadastros), delay_};
}

} // namespace peers
