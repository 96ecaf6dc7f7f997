#include "db/Transaction.h"
#include "devdb/DemoDataContext.h"
#include "devdb/DevDb.h"

#include <QDir>

namespace devdb {

namespace {

// Root of the demo's files: KORVA_DEMO_DIR when set, else the folder "demo" below the working
// directory (kept relative, so the database works wherever it is copied).
QString demoFolder() {
    const QString configured = qEnvironmentVariable("KORVA_DEMO_DIR").trimmed();
    return QDir::cleanPath(configured.isEmpty() ? QString("demo") : configured);
}

void insertAll(demo::DemoContext& context, const DemoOptions& options) {
    demo::insertLocalidades(context);
    demo::insertEmpresas(context);
    demo::insertCadastrosComerciais(context);
    demo::insertClientes(context, options.clientes);
    demo::insertProdutos(context);
    demo::insertVeiculos(context);
    demo::insertContasIntegracao(context);
    for (const demo::DemoCompany& company : context.companies)
        demo::insertPedidos(context, company,
                            company.codigo == demo::kEmpresaPrincipal
                                ? options.pedidos
                                : demo::kPedidosOutrasEmpresas);
    demo::insertRomaneioMonitoramento(context);
    demo::insertRoteirizados(context);
    demo::insertDemoRavex(context);
}

} // namespace

void insertDemoData(QSqlDatabase& database, const DemoOptions& options) {
    db::Connection connection("korva-demo-data");
    connection.attach(database);
    demo::DemoContext context(connection, QDate::currentDate(), demoFolder());
    db::Transaction transaction(connection);
    insertAll(context, options);
    transaction.commit();
}

} // namespace devdb
