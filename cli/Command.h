#pragma once

#include "Resumo.h"
#include "shell/TravaExecucao.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <functional>
#include <map>
#include <optional>
#include <utility>

namespace cli {

// What a command receives: its own options ("--lista pendentes" as {"lista": "pendentes"}),
// the remaining words, and the streams to write to. The database is already connected.
struct Context {
    std::map<QString, QString> options;
    QStringList words;
    QTextStream& out;
    QTextStream& err;
    Resumo resumo = {}; // filled by the commands that summarise their run

    QString option(const QString& name, const QString& fallback = {}) const;
    QString required(const QString& name) const; // throws shell::Erro when absent
    // A required "DD/MM/YYYY" option; throws shell::Erro naming it when it is not a date.
    QDate requiredDate(const QString& name) const;
    // The period of the required --de and --ate; throws shell::Erro naming both when --de is
    // after --ate, before anything is asked or read for it.
    std::pair<QDate, QDate> requiredPeriod() const;
    // The session's company: --empresa (checked at connection) or the user's default.
    static int empresa();
};

struct Command {
    QString name;
    // One line: the synopsis, then (after two or more blanks) what the command does, e.g.
    // "pedidos --lista pendentes|... --de DD/MM/YYYY --ate DD/MM/YYYY   lista os pedidos".
    QString usage;
    std::function<int(Context&)> run;
    // A whole command line that runs it, shown by --help; a command without one shows its usage.
    QString example = {};
    // A job that runs unattended: the frame holds its lock for the session's company for the
    // whole command (waiting up to --espera seconds), and --formato json prints the run's summary.
    std::optional<shell::Tarefa> tarefa = {};
};

// Exit statuses every command shares.
constexpr int kSaidaUso = 2;         // no command given
constexpr int kSaidaNadaAFazer = 3;  // exportar: no order to send
constexpr int kSaidaEmAndamento = 4; // another run of the job for the company holds it

// The parts of a usage line: the synopsis and the description (empty when there is none).
QString synopsisOf(const Command& command);
QString descriptionOf(const Command& command);

// Commands register themselves from their own files:
//   static const bool registered = cli::registerCommand({"info", "info", runInfo});
bool registerCommand(Command command);
const std::map<QString, Command>& commands();

} // namespace cli
