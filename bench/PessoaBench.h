#pragma once

#include "shell/Interacao.h"

#include <QStringList>
#include <QTextStream>

// The person of a benchmark: answers every question the same way, chooses no file, keeps every
// message and, given a stream, also prints the warnings and errors as they come.
class PessoaBench : public shell::Interacao {
  public:
    explicit PessoaBench(bool resposta, QTextStream* eco = nullptr)
        : resposta_(resposta), eco_(eco) {
        shell::setInteracao(this);
    }
    ~PessoaBench() override { shell::setInteracao(nullptr); }
    PessoaBench(const PessoaBench&) = delete;
    PessoaBench& operator=(const PessoaBench&) = delete;

    QStringList mensagens;

    void information(const QString& t) override { mensagens << t; }
    void warning(const QString& t) override { anotar("aviso", t); }
    void error(const QString& t) override { anotar("erro", t); }
    bool confirm(const QString&) override { return resposta_; }
    QString chooseSaveFile(const QString&, const QString&, const QString&) override { return {}; }
    QString chooseOpenFile(const QString&, const QString&) override { return {}; }
    void progress(const QString&, int, int) override {}
    void processEvents() override {}
    int showModal(QObject*) override { return 0; }

  private:
    void anotar(const char* tipo, const QString& t) {
        mensagens << t;
        if (eco_)
            *eco_ << tipo << ": " << t << Qt::endl;
    }

    bool resposta_;
    QTextStream* eco_;
};
