// roteirizacao exportar: the console's export run over the pending (or sent) list of the
// company of --empresa, with the given orders marked.
#include "Command.h"
#include "PedidosMarcados.h"
#include "db/Dataset.h"
#include "registration/ConsultaClienteSefaz.h"
#include "shell/Erro.h"

namespace {

int runExportar(cli::Context& c) {
    const QString nome = c.option("lista", "pendentes");
    const auto tipo = console::listaPorNome(nome);
    if (!tipo || *tipo == console::ListaPedidos::Inconsistentes)
        throw shell::Erro("Lista desconhecida: " + nome + " (use pendentes ou enviados)");
    db::Dataset lista;
    const exportacao::EntradaExportacao e = cli::abrirPedidosMarcados(c, *tipo, lista);
    const bool pendentes = *tipo == console::ListaPedidos::Pendentes;
    if (pendentes)
        registration::ConsultaClienteSefaz(lista).gerenciaConsultaClienteSefaz();
    const exportacao::ResultadoExportacao r =
        pendentes ? exportacao::gerarArquivosPendentes(e) : exportacao::gerarArquivosEnviados(e);
    for (const QString& arquivo : r.arquivos)
        c.out << "Arquivo: " << arquivo << "\n";
    c.out << "Registros de integração: " << r.registros << "\n";
    c.out.flush();
    return r.concluida && r.registros > 0 ? 0 : 1;
}

const bool registered =
    cli::registerCommand({"exportar",
                          "exportar --de DD/MM/YYYY --ate DD/MM/YYYY [--lista pendentes|enviados] "
                          "(--pedidos N,N,...|--todos)   gera os arquivos de remessa dos pedidos",
                          runExportar,
                          "roteirizacao --db sqlite:demo/korva.db --empresa 5 --sim exportar "
                          "--de 01/03/2024 --ate 31/03/2024 --pedidos 101,102"});

} // namespace
