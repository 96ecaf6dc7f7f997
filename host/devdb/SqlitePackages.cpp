#include "devdb/SqliteFunctions.h"

namespace devdb::sqlite {

namespace {

// KORVA.PERMISSAO_EMPRESA: 1 when the session user has a row for the company in
// KORVA.PERMISSAO_USUARIO_EMPRESA, or has no row at all (a user without restrictions).
QVariant permissaoEmpresa(Call& call) {
    return call.db.value(
        "SELECT CASE WHEN NOT EXISTS (SELECT 1 FROM KORVA.PERMISSAO_USUARIO_EMPRESA "
        "WHERE UPPER(USUARIO) = UPPER(?1)) OR EXISTS (SELECT 1 FROM "
        "KORVA.PERMISSAO_USUARIO_EMPRESA WHERE UPPER(USUARIO) = UPPER(?1) AND CODIGO_EMPRESA = ?2) "
        "THEN 1 ELSE 0 END",
        {sessionUser(), call.arg(0)});
}

// KORVA_VEN.PKG_ENTIDADE.TELEFONE_ENTIDADE(entity, type): the entity's main telephone (of the
// type, when one is given) as "(DDD) NUMBER".
QVariant telefoneEntidade(Call& call) {
    return call.db.value("SELECT CASE WHEN COALESCE(T.DDD, '') = '' THEN T.NUMERO "
                         "ELSE '(' || T.DDD || ') ' || T.NUMERO END "
                         "FROM KORVA_VEN.TELEFONE_ENTIDADE T WHERE T.ID_ENTIDADE = ?1 "
                         "AND (?2 IS NULL OR T.TIPO_TELEFONE = ?2) "
                         "ORDER BY T.PRINCIPAL DESC, T.ID_TELEFONE_ENTIDADE LIMIT 1",
                         {call.arg(0), call.arg(1)});
}

// KORVA.PKG_ERRO.MENSAGEM_ERRO: the first rule of KORVA.MENSAGEM_ERRO whose pattern the text
// matches gives the sentence; any other text is its own message.
QVariant mensagemErro(Call& call) {
    if (call.arg(0).isNull())
        return {};
    const QVariant message =
        call.db.value("SELECT MENSAGEM FROM KORVA.MENSAGEM_ERRO WHERE UPPER(?1) LIKE UPPER(PADRAO) "
                      "ORDER BY ORDEM LIMIT 1",
                      {call.arg(0).toString()});
    return message.isNull() ? call.arg(0) : message;
}

// KORVA_FRO.DESCRICAO_EQUIPAMENTO: the vehicle's denomination (else its model) and its plate.
QVariant descricaoEquipamento(Call& call) {
    return call.db.value(
        "SELECT TRIM(COALESCE(D.DESCRICAO, M.DESCRICAO, '') || ' ' || COALESCE(E.NUMERO_PLACA, "
        "'')) "
        "FROM KORVA_FRO.EQUIPAMENTO E "
        "LEFT JOIN KORVA_FRO.DENOMINACAO D ON D.CODIGO_DENOMINACAO = E.CODIGO_DENOMINACAO "
        "LEFT JOIN KORVA_FRO.MODELO M ON M.CODIGO_MODELO = E.CODIGO_MODELO "
        "WHERE E.CODIGO_EQUIPAMENTO = ?1",
        {call.arg(0)});
}

QVariant gravaInconsistencia(Call& call) {
    call.db.exec("INSERT INTO KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO "
                 "(CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO) "
                 "SELECT CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO "
                 "FROM KORVA_FIS.INCONSISTENCIA_CONTABIL_PENDENTE ORDER BY DATA");
    return {};
}

QVariant zeraInconsistencia(Call& call) {
    call.db.exec("DELETE FROM KORVA_FIS.INCONSISTENCIA_CONTABIL_PENDENTE");
    return {};
}

} // namespace

std::vector<FunctionDef> packageFunctions() {
    return {
        {"KORVA_PERMISSAO_EMPRESA", 1, Effect::Reading, permissaoEmpresa},
        {"KORVA_VEN_PKG_ENTIDADE_TELEFONE_ENTIDADE", 2, Effect::Reading, telefoneEntidade},
        {"KORVA_PKG_ERRO_MENSAGEM_ERRO", 1, Effect::Reading, mensagemErro},
        {"KORVA_FRO_DESCRICAO_EQUIPAMENTO", 1, Effect::Reading, descricaoEquipamento},
        {"KORVA_FIS_PKG_INCONSISTENCIA_CONTABIL_GRAVA_INCONSISTENCIA", 0, Effect::Writing,
         gravaInconsistencia},
        {"KORVA_FIS_PKG_INCONSISTENCIA_CONTABIL_ZERA_INCONSISTENCIA", 0, Effect::Writing,
         zeraInconsistencia},
    };
}

} // namespace devdb::sqlite
