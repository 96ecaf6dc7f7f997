#include "db/Query.h"
#include "roteirizacao.h"
#include "support/TestDatabase.h"

#include <QProcess>
#include <dlfcn.h>

using testsupport::DatabaseTest;

namespace {

const QString kPlugin = QString(KORVA_BINARY_DIR) + "/libroteirizacao.so";

class ExportsTest : public DatabaseTest {};

} // namespace

KORVA_BOTH_BACKENDS(ExportsTest);

TEST(PluginLibraryTest, ExportsTheThreeEntryPoints) {
    QProcess nm;
    nm.start("nm", {"-D", "--defined-only", kPlugin});
    ASSERT_TRUE(nm.waitForFinished(30000));
    const QString symbols = QString::fromUtf8(nm.readAllStandardOutput());
    for (const char* name : {"DBSync", "Ex_F_IntegracaoPedidosRoteirizacao", "LibExit"})
        EXPECT_TRUE(symbols.contains(QString(" T ") + name)) << name;
}

// The host's order: session rows, DBSync with its handle, the console, LibExit.
TEST_P(ExportsTest, HostRoundTripConsumesSessionRowsAndKeepsHostSession) {
    insert("KORVA.KORVA_SESSION", {{"name", "*BDE*LANGUAGE"}, {"c_value", "1"}, {"n_value", 1}});
    void* handle = dlopen(kPlugin.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr) << dlerror();
    auto dbSync = reinterpret_cast<DBSyncFn>(dlsym(handle, "DBSync"));
    auto libExit = reinterpret_cast<LibExitFn>(dlsym(handle, "LibExit"));
    ASSERT_TRUE(dbSync && libExit);
    EXPECT_EQ(dbSync(nullptr, &hostSession(), nullptr), 0);
    libExit();
    dlclose(handle);
    EXPECT_EQ(count("KORVA.KORVA_SESSION"), 0);
    EXPECT_TRUE(hostSession().isOpen());
}
