#pragma once

#include "support/TestDatabase.h"

#include "db/Query.h"

#include <QVariantMap>

// A fresh host database with helpers that call the host programs the way the plug-in spells
// them (through the connection's dialect).
class HostFixture : public testsupport::DatabaseTest {
  protected:
    // A whole statement calling the program with named arguments; gives its result.
    QVariant call(const QString& program, const QVariantMap& args = {}) {
        std::vector<std::pair<QString, QString>> named;
        for (auto it = args.begin(); it != args.end(); ++it)
            named.emplace_back(it.key(), ":" + it.key());
        return db::scalar(connection().dialect().callProgram(program, named), args);
    }
    // The program used inside an expression, with positional arguments (":a0", ":a1", ...).
    QVariant function(const QString& program, const QVariantList& args = {}) {
        QStringList holders;
        QVariantMap values;
        for (int i = 0; i < args.size(); ++i) {
            holders << QString(":a%1").arg(i);
            values[QString("a%1").arg(i)] = args[i];
        }
        return eval(connection().dialect().program(program) + "(" + holders.join(", ") + ")",
                    values);
    }
    QVariant eval(const QString& expression, const QVariantMap& args = {}) {
        return db::scalar("SELECT " + expression, args);
    }
};
