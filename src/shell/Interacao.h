#pragma once

#include <QString>
#include <functional>

class QObject;

namespace shell {

// The one port through which core code talks to the person: the four message kinds, file
// choosers, progress, letting pending events run, and showing a window modally. The windows
// implement it with dialogs, the command line with the terminal, tests with a scripted fake.
class Interacao {
  public:
    virtual ~Interacao() = default;

    virtual void information(const QString& text) = 0;
    virtual void warning(const QString& text) = 0;
    virtual void error(const QString& text) = 0;
    // A Yes/No question; true for Yes.
    virtual bool confirm(const QString& text) = 0;

    // Empty when the person cancels. Filters use Qt's form ("Excel XLSX (*.xlsx);;...").
    virtual QString chooseSaveFile(const QString& title, const QString& filter,
                                   const QString& defaultSuffix) = 0;
    virtual QString chooseOpenFile(const QString& title, const QString& filter) = 0;

    // Progress of a long run: label, maximum and position (maximum 0 hides it).
    virtual void progress(const QString& label, int maximum, int position) = 0;
    virtual void processEvents() = 0;

    // Shows a window (a QWidget) modally and returns its result code.
    virtual int showModal(QObject* window) = 0;
};

// The process-wide port; a do-nothing port that answers No until one is installed.
Interacao& interacao();
void setInteracao(Interacao* port);
bool interacaoInstalada();

} // namespace shell
