#pragma once

#include "peers/FakeHttpPeer.h"

#include <chrono>
#include <mutex>
#include <string>
#include <vector>

namespace peers {

// One registration (infCad block) of a SEFAZ registration-query answer.
struct Cadastro {
    std::string ie;
    std::string cSit; // "1" enabled, "0" not enabled
    std::string nome;
};

// The text of a SEFAZ registration-query answer (retConsCad of the NF-e standard), one element
// a line, as the e-document manager passes it on.
std::string retConsCad(const std::string& cStat, const std::string& cnpj, const std::string& uf,
                       const std::vector<Cadastro>& cadastros);

// The e-document manager's registration query ("/ManagerAPIWeb/nfe/conscad"), answering by a
// rule on the digits of the CNPJ asked for (CNPJConsCad):
//   ends in 0 -> cStat 111, one registration with cSit 0 (not enabled)
//   ends in 9 -> cStat 112, two registrations: IE 110000000001 with cSit 0, then
//                IE 110000000002 with cSit 1
//   otherwise -> cStat 111, one registration with cSit 1 (enabled)
// A request without CNPJConsCad or UF gets the manager's exception text; with credentials set,
// a request without them gets 401. Queued answers (enqueue) come before the rule.
class FakeEdocManager : public FakeHttpPeer {
  public:
    explicit FakeEdocManager(int port = 0);

    void setCredentials(const std::string& user, const std::string& password);
    // The time the manager takes for each answer of its rule (none by default).
    void setDelay(std::chrono::milliseconds delay);

  private:
    ScriptedAnswer consulta(const RecordedRequest& request) const;
    bool authorized(const RecordedRequest& request) const;

    mutable std::mutex settingsMutex_;
    std::string user_;
    std::string password_;
    std::chrono::milliseconds delay_{0};
};

} // namespace peers
