#pragma once

#include <QString>
#include <QStringList>
#include <map>

namespace cli {

// The words of the command line, checked: options every command takes ("--db URL",
// "--empresa N", "--sim", "--arquivo FILE", "--language N", "--help"), the command's own options as
// its usage line shows them, and nothing else. Throws shell::Erro with one line naming the fault.
struct Arguments {
    QString command;
    std::map<QString, QString> options; // bare flags hold "1"
    QStringList words;                  // the words after the command
};

Arguments parseArguments(const QStringList& raw);

// The options a usage line shows, before its description (two or more blanks end the
// synopsis): "--name VALUE" takes a value, a bare "--name" or "[--name]" does not.
std::map<QString, bool> optionsOfUsage(const QString& usage);
// How many plain words (not options nor their values) a command's usage line takes.
int wordsOfUsage(const QString& usage);

} // namespace cli
