#pragma once

#include "shell/Interacao.h"

#include <QObject>
#include <QQueue>
#include <QStringList>
#include <functional>

namespace testsupport {

// A scripted person: records every message, answers questions and file choosers from queues
// (No and empty once a queue is empty), and runs a callback instead of a modal event loop.
class FakeInteracao : public shell::Interacao {
  public:
    FakeInteracao() { shell::setInteracao(this); }
    ~FakeInteracao() override { shell::setInteracao(nullptr); }

    struct SaveRequest {
        QString title, filter, defaultSuffix;
    };
    struct Message {
        QString kind; // "information", "warning", "error", "confirm"
        QString text;
    };
    QList<Message> messages;
    QQueue<bool> answers;
    QQueue<QString> files;
    QList<SaveRequest> saveRequests;
    QList<QObject*> modalWindows;
    QStringList modalClasses;
    // Runs while a window is "shown modally"; the default returns at once.
    std::function<int(QObject*)> onModal;
    // Runs when an information is shown, to see what the window shows behind it.
    std::function<void()> onInformation;
    int progressCalls = 0;

    QStringList texts(const QString& kind = {}) const;

    void information(const QString& text) override {
        messages.append({"information", text});
        if (onInformation)
            onInformation();
    }
    void warning(const QString& text) override { messages.append({"warning", text}); }
    void error(const QString& text) override { messages.append({"error", text}); }
    bool confirm(const QString& text) override {
        messages.append({"confirm", text});
        return answers.isEmpty() ? false : answers.dequeue();
    }
    QString chooseSaveFile(const QString& title, const QString& filter,
                           const QString& defaultSuffix) override {
        saveRequests.append({title, filter, defaultSuffix});
        return files.isEmpty() ? QString() : files.dequeue();
    }
    QString chooseOpenFile(const QString&, const QString&) override {
        return files.isEmpty() ? QString() : files.dequeue();
    }
    void progress(const QString&, int, int) override { ++progressCalls; }
    void processEvents() override {}
    int showModal(QObject* window) override;
};

} // namespace testsupport
