/*
 * Gives each test a database and an HTTP manager that agree with each other. SetUp registers the
 * credentials with the fake, adds the company, stores matching settings and then selects the
 * company for the connection.
 */
#pragma once

#include "db/Query.h"
#include "peers/FakeEdocManager.h"
#include "support/TestDatabase.h"

#include <QDateTime>

// A database whose current company 1 has e-document manager settings pointing at an
// in-process fake manager that asks for basic authentication.
class EdocFixture : public testsupport::DatabaseTest {
  protected:
    static constexpr const char* kSenha = "Senha#Secreta9";
    static constexpr const char* kCnpjEmpresa = "11222333000181";

    void SetUp() override {
        DatabaseTest::SetUp();
        if (IsSkipped())
            return;
        manager.setCredentials("api.korva", kSenha);
        insert("KORVA_FIS.EMPRESA",
               {{"CODIGO_EMPRESA", 1}, {"RAZAO_SOCIAL", "KORVA"}, {"CGC", kCnpjEmpresa}});
        configurar("127.0.0.1");
        db::execute(connection().dialect().callProgram("KORVA.PKG_KORVA.SET_EMPRESA",
                                                       {{"p_empresa", ":e"}}),
                    {{"e", 1}});
    }

    // Deletes all settings before inserting, so calling it again also restores a port or password
    // that a test has changed.
    void configurar(const QString& host) {
        db::execute("DELETE FROM KORVA_NFE.PARAMETROS");
        insert("KORVA_NFE.PARAMETROS", {{"CODIGO_EMPRESA", 1},
                                        {"EDOC_HOST", host},
                                        {"EDOC_PORTA", manager.port()},
                                        {"EDOC_GRUPO", "GRUPO 1"},
                                        {"EDOC_USUARIO", "api.korva"},
                                        {"EDOC_SENHA", kSenha}});
    }

    // The database's own clock, for rows whose age the lookup judges and for dates it writes.
    QDateTime servidor() {
        return db::scalar("SELECT " + connection().dialect().serverTime()).toDateTime();
    }

    peers::FakeEdocManager manager;
};
