/*
 * Checks the built plugin library from the outside: which dynamic symbols it offers, and whether a
 * host can load it and call it in order. The first test reads the symbol table with nm; the
 * second, run for each backend, goes through dlopen and dlsym and then inspects the session table
 * and the host's connection.
 */
#include "db/Query.h"
#include "roteirizacao.h"
#include "support/TestDatabase.h"

#include <QProcess>
#include <QSet>
#include <dlfcn.h>

using testsupport::DatabaseTest;

namespace {

const QString kPlugin = QString(KORVA_BINARY_DIR) + "/libroteirizacao.so";

class ExportsTest : public DatabaseTest {};

} // namespace

KORVA_BOTH_BACKENDS(ExportsTest);

// The dynamic symbol table holds the three entry points and nothing else of ours (the linker's
// own section markers aside).
TEST(PluginLibraryTest, ExportsOnlyTheThreeEntryPoints) {
    QProcess nm;
    nm.start("nm", {"-D", "--defined-only", "--format=posix", kPlugin});
    ASSERT_TRUE(nm.waitForFinished(30000));
    const QSet<QString> linkerMarkers = {"__bss_start", "_edata", "_end", "_init", "_fini"};
    QStringList ours;
    for (const QString& line : QString::fromUtf8(nm.readAllStandardOutput()).split('\n')) {
        // The posix format puts the symbol name first on each line; the empty piece after the last
        // newline is skipped below.
        const QString name = line.section(' ', 0, 0);
        if (!name.isEmpty() && !linkerMarkers.contains(name))
            ours << name;
    }
    ours.sort();
    EXPECT_EQ(ours, QStringList({"DBSync", "Ex_F_IntegracaoPedidosRoteirizacao", "LibExit"}));
}

// The host's order: session rows, DBSync with its handle, the console, LibExit.
TEST_P(ExportsTest, HostRoundTripConsumesSessionRowsAndKeepsHostSession) {
    insert("KORVA.KORVA_SESSION", {{"name", "*BDE*LANGUAGE"}, {"c_value", "1"}, {"n_value", 1}});
    // RTLD_NOW makes an unresolved symbol fail here instead of in the middle of a call.
    void* handle = dlopen(kPlugin.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr) << dlerror();
    auto dbSync = reinterpret_cast<DBSyncFn>(dlsym(handle, "DBSync"));
    auto libExit = reinterpret_cast<LibExitFn>(dlsym(handle, "LibExit"));
    ASSERT_TRUE(dbSync && libExit);
    EXPECT_EQ(dbSync(nullptr, &hostSession(), nullptr), 0);
    // LibExit must run before dlclose, which may unmap the code that both function pointers refer
    // to.
    libExit();
    dlclose(handle);
    EXPECT_EQ(count("KORVA.KORVA_SESSION"), 0);
    EXPECT_TRUE(hostSession().isOpen());
}
