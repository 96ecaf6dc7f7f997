/*
 * Makes the host programs callable from SQL on a SQLite connection. registerHostFunctions gathers
 * the definitions and registers them with one shared Session per connection. SQLite then calls
 * trampoline, which converts the arguments, runs the definition's implementation and hands back
 * its result or error. The registrations are freed by SQLite through destroyRegistration.
 */
#include "devdb/SqliteFunctions.h"

#include "db/DbError.h"

#include <QUuid>
#include <sqlite3.h>

namespace devdb::sqlite {

namespace {

// The session pointer is shared by the registrations of a connection, and exactly one of them has
// ownsSession set, so it is deleted once.
struct Registration {
    Session* session;
    FunctionDef def;
    bool ownsSession;
};

void destroyRegistration(void* data) {
    auto* registration = static_cast<Registration*>(data);
    if (registration->ownsSession)
        delete registration->session;
    delete registration;
}

void setResult(sqlite3_context* context, const QVariant& value) {
    const StoredValue stored = toStored(value);
    switch (stored.kind) {
    case StoredValue::Kind::Null:
        sqlite3_result_null(context);
        return;
    case StoredValue::Kind::Integer:
        sqlite3_result_int64(context, stored.integer);
        return;
    case StoredValue::Kind::Real:
        sqlite3_result_double(context, stored.real);
        return;
    case StoredValue::Kind::Blob:
        // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because stored is gone
        // when this function returns.
        sqlite3_result_blob(context, stored.bytes.constData(), int(stored.bytes.size()),
                            SQLITE_TRANSIENT);
        return;
    case StoredValue::Kind::Text:
        sqlite3_result_text(context, stored.bytes.constData(), int(stored.bytes.size()),
                            SQLITE_TRANSIENT);
    }
}

// Every registered function enters here; its definition and the connection's session come
// with the user data of the registration.
void trampoline(sqlite3_context* context, int argc, sqlite3_value** argv) {
    auto* registration = static_cast<Registration*>(sqlite3_user_data(context));
    Call call{Handle(sqlite3_context_db_handle(context)), *registration->session, {}};
    for (int i = 0; i < argc; ++i)
        call.args << toVariant(argv[i]);
    // An exception must not travel through SQLite's C code, so it becomes an SQL error of the
    // calling statement.
    try {
        setResult(context, registration->def.implementation(call));
    } catch (const std::exception& error) {
        sqlite3_result_error(context, error.what(), -1);
    }
}

// Only Pure functions are marked deterministic, which lets SQLite reuse a result. Writing
// functions lack INNOCUOUS, so SQLite can refuse them in views and triggers when the schema is not
// trusted.
int flagsOf(Effect effect) {
    switch (effect) {
    case Effect::Pure:
        return SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    case Effect::Reading:
        return SQLITE_UTF8 | SQLITE_INNOCUOUS;
    case Effect::Writing:
        break;
    }
    return SQLITE_UTF8;
}

bool alreadyRegistered(sqlite3* db) {
    sqlite3_stmt* stmt = nullptr;
    // Preparing resolves the function name without running it, so success means KORVA_SESSAO is
    // already registered here.
    const int rc = sqlite3_prepare_v2(db, "SELECT KORVA_SESSAO()", -1, &stmt, nullptr);
    sqlite3_finalize(stmt);
    return rc == SQLITE_OK;
}

} // namespace

QString sessionUser() {
    const QString user = qEnvironmentVariable("KORVA_DB_USER");
    // A variable that is set but empty also gives "KORVA".
    return user.isEmpty() ? QString("KORVA") : user;
}

void registerHostFunctions(sqlite3* db) {
    if (alreadyRegistered(db))
        return;
    // The session lives as long as the connection: the first registration owns it.
    auto* session = new Session{QVariant(), QUuid::createUuid().toString(QUuid::Id128)};
    std::vector<FunctionDef> defs = sessionFunctions();
    for (const auto& more : {packageFunctions(), romaneioFunctions()})
        defs.insert(defs.end(), more.begin(), more.end());
    for (std::size_t i = 0; i < defs.size(); ++i) {
        const FunctionDef& def = defs[i];
        // Registration copies the definition because defs ends with this function. The one at
        // index 0 owns the session, so it must not be replaced while the connection is open: the
        // others would point to freed memory.
        auto* registration = new Registration{session, def, i == 0};
        // When this call fails SQLite itself runs destroyRegistration, so the registration must
        // not be deleted here as well.
        if (sqlite3_create_function_v2(db, def.name, def.argumentCount, flagsOf(def.effect),
                                       registration, trampoline, nullptr, nullptr,
                                       destroyRegistration) != SQLITE_OK)
            throw db::DbError(QString("Função %1 não registrada: %2")
                                  .arg(def.name, QString::fromUtf8(sqlite3_errmsg(db))));
    }
}

} // namespace devdb::sqlite
