/*
 * Stands in for the user interface so that code which asks or reports can run unattended. A test
 * fills the answer queues first, runs the code, then reads the recorded lists; answers are used up
 * in order, one a call.
 */
#pragma once

#include "shell/Interacao.h"

#include <QQueue>
#include <QStringList>

namespace exceltest {

// A scripted person: answers file choosers and questions from queues (empty queue: cancel / No)
// and records every message and question.
class FakeInteracao : public shell::Interacao {
  public:
    struct SaveRequest {
        QString title, filter, defaultSuffix;
    };

    QQueue<QString> saveAnswers;
    QQueue<bool> confirmAnswers;

    QVector<SaveRequest> saveRequests;
    QStringList informations, warnings, errors, questions;

    void information(const QString& text) override { informations << text; }
    void warning(const QString& text) override { warnings << text; }
    void error(const QString& text) override { errors << text; }
    bool confirm(const QString& text) override {
        questions << text;
        // The emptiness test must come first, because `dequeue` needs a non-empty queue.
        return !confirmAnswers.isEmpty() && confirmAnswers.dequeue();
    }
    QString chooseSaveFile(const QString& title, const QString& filter,
                           const QString& defaultSuffix) override {
        saveRequests.append({title, filter, defaultSuffix});
        return saveAnswers.isEmpty() ? QString() : saveAnswers.dequeue();
    }
    // Opening a file is answered as cancelled, whatever the queues hold.
    QString chooseOpenFile(const QString&, const QString&) override { return {}; }
    void progress(const QString&, int, int) override {}
    void processEvents() override {}
    int showModal(QObject*) override { return 0; }
};

} // namespace exceltest
