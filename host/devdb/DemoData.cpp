/*
 * Fills an already open database with demo rows inside one transaction. One DemoContext travels
 * through all the insert steps and carries what they share: the order loop reads context.companies
 * and insertClientes reads context.regioes, so whatever fills these must run earlier.
 */
#include "db/Transaction.h"
#include "devdb/DemoDataContext.h"
#include "devdb/DevDb.h"

#include <QDir>

namespace devdb {

namespace {

void insertAll(demo::DemoContext& context, const DemoOptions& options) {
    demo::insertLocalidades(context);
    demo::insertEmpresas(context);
    demo::insertCadastrosComerciais(context);
    demo::insertClientes(context, options.clientes);
    demo::insertProdutos(context);
    demo::insertVeiculos(context);
    demo::insertContasIntegracao(context);
    // Only the main company's order count follows the options; the others get a fixed number.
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

QString pastaDemo() {
    // A variable holding only spaces counts as unset, and "demo" is then relative to the working
    // directory.
    const QString configured = qEnvironmentVariable("KORVA_DEMO_DIR").trimmed();
    return QDir::cleanPath(configured.isEmpty() ? QString("demo") : configured);
}

void insertDemoData(QSqlDatabase& database, const DemoOptions& options,
                    const QString& pastaRetornos) {
    db::Connection connection("korva-demo-data");
    connection.attach(database);
    demo::DemoContext context(connection, QDate::currentDate(), pastaDemo());
    context.retornos = pastaRetornos.isEmpty() ? pastaDemo() + "/retornos" : pastaRetornos;
    db::Transaction transaction(connection);
    insertAll(context, options);
    // Reached only when every step returned; an exception on the way skips the commit.
    transaction.commit();
}

} // namespace devdb
