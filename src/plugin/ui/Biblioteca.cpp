#include "plugin/ui/Biblioteca.h"

#include "shell/DataModuleLibrary.h"
#include "shell/Guard.h"
#include "shell/Interacao.h"
#include "shell/QueryHelpers.h"
#include "shell/Relogio.h"
#include "shell/ui/DialogInteracao.h"
#include "erro/ui/U_Erro.h"

#include <QApplication>
#include <QDialog>
#include <QLocale>
#include <QPointer>
#include <memory>
#include <vector>

namespace shell::Biblioteca {

namespace {

struct Objetos {
    std::unique_ptr<TF_Erro> erro;
    std::unique_ptr<TDataModule_Library> dataModule;
    // Modeless consoles delete themselves when closed; QPointer then turns null, so no entry is
    // left pointing to a destroyed dialog.
    std::vector<QPointer<QDialog>> consolesAbertos;
    FabricaConsole fabrica;
    DialogInteracao dialogos;
};

Objetos& objetos() {
    // Built on first use, because the library's load-time constructor already stores the factory
    // here, whatever the order in which static objects are initialized.
    static Objetos o;
    return o;
}

// Failures of an export end here: shown by the error form, reported as 1.
int protegido(const std::function<void()>& corpo) {
    bool falhou = false;
    guarded([&] {
        try {
            corpo();
        } catch (...) {
            // Recorded before the rethrow: guarded receives the exception to handle it, and the
            // result below is taken from this flag.
            falhou = true;
            throw;
        }
    });
    return falhou ? 1 : 0;
}

} // namespace

void setFabricaConsole(FabricaConsole fabrica) {
    objetos().fabrica = std::move(fabrica);
}

bool carregar() {
    Objetos& o = objetos();
    // The error form doubles as the mark of a loaded library: repeated calls stop here, and once
    // LibExit has reset it the next call builds everything anew.
    if (o.erro)
        return true;
    // The cast also fails for a plain QCoreApplication, which cannot carry widgets. Nothing has
    // been created at this point, so a later call can try again.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        qWarning("roteirizacao: the host must create its QApplication before using the plug-in");
        return false;
    }
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    o.erro = std::make_unique<TF_Erro>();
    o.dataModule = std::make_unique<TDataModule_Library>(QCoreApplication::applicationDirPath());
    // An interaction installed earlier by someone else is kept.
    if (!interacaoInstalada())
        setInteracao(&o.dialogos);
    return true;
}

bool carregada() {
    return objetos().erro != nullptr;
}
TF_Erro* erro() {
    return objetos().erro.get();
}
TDataModule_Library* dataModule() {
    return objetos().dataModule.get();
}

int DBSync(const QSqlDatabase& sessaoHost) {
    if (!carregar())
        return 1;
    // The form is looked up at each error instead of being captured, so the handler holds no
    // pointer that could outlive it. It is installed before sincronizar runs, whose failures need
    // it.
    setErrorHandler([](const QString& mensagem) {
        if (TF_Erro* form = objetos().erro.get())
            form->Translate(mensagem);
    });
    return protegido([&] { objetos().dataModule->sincronizar(sessaoHost); });
}

int abrirConsole(bool modal) {
    if (!carregar())
        return 1;
    bool mostrado = false;
    const int falhou = protegido([&] {
        if (!objetos().fabrica)
            throw std::runtime_error("Console não disponível.");
        if (!modal) {
            QDialog* console = objetos().fabrica();
            // This console outlives the call, so no unique_ptr owns it: closing deletes it, and
            // LibExit deletes those still open.
            console->setAttribute(Qt::WA_DeleteOnClose);
            objetos().consolesAbertos.emplace_back(console);
            console->show();
            mostrado = true;
            return;
        }
        std::unique_ptr<QDialog> console(objetos().fabrica());
        // A clock mismatch is a warning, not an exception: falhou stays 0, and mostrado, still
        // false, makes the result 1. The unique_ptr destroys the console that was never shown.
        if (!relogiosConferem(DataServidor(), QDateTime::currentDateTime())) {
            interacao().warning("Data/hora do servidor é muito diferente do computador local.");
            return;
        }
        mostrado = true;
        interacao().showModal(console.get());
    });
    return falhou || !mostrado ? 1 : 0;
}

void LibExit() {
    Objetos& o = objetos();
    // Consoles go first, while the error form and the data module still exist; deleting through an
    // entry that has turned null does nothing.
    for (const QPointer<QDialog>& console : o.consolesAbertos)
        delete console.data();
    o.consolesAbertos.clear();
    setErrorHandler({});
    o.erro.reset();
    o.dataModule.reset();
    // Withdraws the interaction only if it is the library's own.
    if (&interacao() == &o.dialogos)
        setInteracao(nullptr);
}

} // namespace shell::Biblioteca
