/*
 * Looks up registrations by tax number and state, collecting each answer in respostas_ whether it
 * comes from an input check, the cache or an HTTP exchange. iniciar settles what it can at once
 * and queues the rest. aguardar then moves finished exchanges from pedidas_ to respostas_ and
 * notes the cacheable XML in paraGuardar_, which guardarNoCache writes out. concluir only reads
 * respostas_, so its keys must be answered first. A failed settings or cache read becomes an
 * answer, and a failed cache write becomes a warning.
 */
#include "registration/ConsultasCadastro.h"

#include "registration/RespostaCadastro.h"
#include "shell/Configuracao.h"
#include "shell/Erro.h"

#include <QCoreApplication>
#include <QSet>

namespace registration {

int ConsultasCadastro::simultaneasConfiguradas() {
    const QString chave = "Sefaz/ConsultasSimultaneas";
    const QString valor = shell::Configuracao::valorOuVazio(chave).trimmed();
    if (valor.isEmpty())
        return kSimultaneasPadrao;
    bool numero = false;
    const int simultaneas = valor.toInt(&numero);
    // toInt leaves numero false for "abc", "4.5" or a number too big for int, while "0" and "33"
    // fail the range; "32" is the highest value accepted.
    if (!numero || simultaneas < 1 || simultaneas > kSimultaneasMaximo)
        throw shell::Erro(QCoreApplication::translate(
                              "korva", "Configuração \"%1\" inválida no arquivo %2: \"%3\" (um "
                                       "número inteiro de 1 a %4).")
                              .arg(chave, shell::Configuracao::caminho(), valor)
                              .arg(kSimultaneasMaximo));
    return simultaneas;
}

ConsultasCadastro::ConsultasCadastro(int simultaneas, int tempoLimiteMs)
    : tempoLimiteMs_(tempoLimiteMs), http_(simultaneas) {}

void ConsultasCadastro::responderTodas(const QList<ChaveCadastro>& chaves, const QString& motivo) {
    for (const ChaveCadastro& chave : chaves) {
        TXMLCadastro cadastro;
        limparSituacao(cadastro, motivo);
        respostas_.insert(chave, cadastro);
    }
}

void ConsultasCadastro::iniciar(const QList<ChaveCadastro>& chaves) {
    QList<ChaveCadastro> validas;
    QSet<ChaveCadastro> vistas;
    for (const ChaveCadastro& chave : chaves) {
        // Drops keys answered earlier and repeats within this list. Keys still in pedidas_ are not
        // checked, so call this again only when nothing is pending, as percorrerPedidos does.
        if (respostas_.contains(chave) || vistas.contains(chave))
            continue;
        vistas.insert(chave);
        if (const QString problema = problemaEntrada(chave.cnpj, chave.uf); !problema.isEmpty())
            responderTodas({chave}, problema);
        else
            validas << chave;
    }
    if (validas.isEmpty())
        return;
    // Both reads finish before anything is queued, so a failure of either can answer the whole
    // list with one reason and leave no exchange behind.
    std::optional<ParametrosEDoc> parametros;
    QHash<ChaveCadastro, QString> guardadas;
    try {
        parametros = lerParametrosEDoc();
        if (parametros)
            guardadas = lerCaches(validas);
    } catch (const std::exception& falha) {
        responderTodas(validas, QString::fromUtf8(falha.what()));
        return;
    }
    if (!parametros) {
        responderTodas(validas, semParametros());
        return;
    }
    for (const ChaveCadastro& chave : validas) {
        if (!guardadas.contains(chave)) {
            pedir(*parametros, chave);
            continue;
        }
        // The cache holds only the XML, so its fields are parsed again here. The key stays out of
        // paraGuardar_ and is not written back.
        TXMLCadastro cadastro;
        cadastro.XML = guardadas.value(chave);
        interpretarResposta(cadastro);
        respostas_.insert(chave, cadastro);
    }
}

// An address that cannot be used answers the key at once, as the connection would fail.
void ConsultasCadastro::pedir(const ParametrosEDoc& parametros, const ChaveCadastro& chave) {
    try {
        // The id is the only link from an exchange back to its key. It is recorded after add, so a
        // request that cannot be built leaves no entry in pedidas_.
        const int id = proximoId_++;
        http_.add(id, requisicaoCadastro(parametros, chave.cnpj, chave.uf, tempoLimiteMs_));
        pedidas_.insert(id, chave);
    } catch (const std::exception& falha) {
        responderTodas({chave}, QString::fromUtf8(falha.what()));
    }
}

void ConsultasCadastro::aguardar() {
    perguntou_ = true;
    for (const auto& [id, resposta] : http_.wait()) {
        const ChaveCadastro chave = pedidas_.take(id);
        TXMLCadastro cadastro;
        receberResposta(cadastro, resposta);
        if (podeGuardarNoCache(cadastro.XML))
            paraGuardar_.append({chave, cadastro.XML});
        respostas_.insert(chave, cadastro);
    }
}

void ConsultasCadastro::guardarNoCache() {
    if (paraGuardar_.isEmpty())
        return;
    try {
        // The list is emptied before the write begins, so a failed write is not repeated by the
        // next call.
        gravarCaches(std::exchange(paraGuardar_, {}));
    } catch (const std::exception& falha) {
        avisos_ << avisoCacheRecusado(falha);
    }
}

QHash<ChaveCadastro, ConsultasCadastro::Resultado>
ConsultasCadastro::concluir(const QList<ChaveCadastro>& chaves) const {
    // Collected by CNPJ alone, so one asked under two states is read once.
    QSet<QString> varias;
    for (const ChaveCadastro& chave : chaves)
        if (respostas_.value(chave).SituacaoRetorno == "112")
            varias.insert(chave.cnpj);
    QHash<QString, QString> inscricoes;
    QString falha;
    try {
        if (!varias.isEmpty())
            inscricoes = inscricoesDosClientes(varias.values());
    } catch (const std::exception& erro) {
        // Kept for later, because only the keys with status 112 depend on this read; the others
        // still get their normal outcome.
        falha = QString::fromUtf8(erro.what());
    }
    QHash<ChaveCadastro, Resultado> resultados;
    for (const ChaveCadastro& chave : chaves) {
        Resultado resultado;
        const TXMLCadastro& resposta = respostas_.value(chave);
        if (resposta.SituacaoRetorno == "112")
            resultado.falha = falha;
        // The lambda supplies the registration already read above, or an empty string when none
        // was found or the read failed.
        resultado.resultado = concluirConsulta(resposta, resultado.cadastro,
                                               [&] { return inscricoes.value(chave.cnpj); });
        resultados.insert(chave, resultado);
    }
    return resultados;
}

} // namespace registration
