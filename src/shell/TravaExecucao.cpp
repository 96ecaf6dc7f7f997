#include "shell/TravaExecucao.h"

#include "db/Connection.h"
#include "db/Query.h"
#include "shell/Textos.h"

#include <QFile>
#include <QThread>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace shell {

namespace {

// The class of the advisory locks of the jobs ("KJ" and the job's number), apart from the
// export's turn.
int classeDaTrava(Tarefa tarefa) {
    return 0x4B4A00 + int(tarefa);
}

// The lock file's byte of a job and company: a company code has at most nine digits.
off_t byteDaTrava(Tarefa tarefa, int empresa) {
    return off_t(int(tarefa)) * 1000000000LL + empresa;
}

// An open file description's lock (not a process's): released when its file is closed, also
// by the system when the process ends, and a second one of the same process conflicts with it.
bool travarByte(int arquivo, off_t byte, short tipo) {
    struct flock trava {};
    trava.l_type = tipo;
    trava.l_whence = SEEK_SET;
    trava.l_start = byte;
    trava.l_len = 1;
    if (fcntl(arquivo, F_OFD_SETLK, &trava) == 0)
        return true;
    if (errno == EAGAIN || errno == EACCES)
        return false;
    throw Erro(tr("Não foi possível travar o arquivo da execução: %1")
                   .arg(QString::fromLocal8Bit(std::strerror(errno))));
}

int abrirArquivoTrava() {
    db::Connection& conexao = db::Connection::dataBase();
    const QString banco = db::scalar(conexao.dialect().databaseFile()).toString();
    if (banco.isEmpty())
        throw Erro(tr("O banco de dados não tem arquivo para a trava da execução."));
    const QString caminho = banco + "-trava";
    const int arquivo =
        ::open(QFile::encodeName(caminho).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0660);
    if (arquivo < 0)
        throw Erro(tr("Não foi possível abrir o arquivo de trava %1: %2")
                       .arg(caminho, QString::fromLocal8Bit(std::strerror(errno))));
    return arquivo;
}

} // namespace

QString TravaExecucao::nome(Tarefa tarefa) {
    switch (tarefa) {
    case Tarefa::Exportar:
        return "exportar";
    case Tarefa::Importar:
        return "importar";
    case Tarefa::Monitoramento:
        break;
    }
    return "monitoramento";
}

TravaExecucao::TravaExecucao(Tarefa tarefa, int empresa, std::chrono::milliseconds espera)
    : tarefa_(tarefa), empresa_(empresa) {
    if (db::Connection::dataBase().dialect().trySessionLock(0, ":e").isEmpty())
        arquivo_ = abrirArquivoTrava();
    const auto limite = std::chrono::steady_clock::now() + espera;
    while (!tentar()) {
        if (std::chrono::steady_clock::now() >= limite) {
            liberar();
            throw ExecucaoEmAndamento(
                tr("Outra execução de %1 para a empresa %2 está em andamento.")
                    .arg(nome(tarefa))
                    .arg(empresa));
        }
        QThread::msleep(200);
    }
}

TravaExecucao::~TravaExecucao() {
    liberar();
}

bool TravaExecucao::tentar() {
    if (arquivo_ >= 0)
        return tomada_ = travarByte(arquivo_, byteDaTrava(tarefa_, empresa_), F_WRLCK);
    const db::Dialect& d = db::Connection::dataBase().dialect();
    return tomada_ = db::scalar(d.trySessionLock(classeDaTrava(tarefa_), ":e"), {{"e", empresa_}})
                         .toInt() == 1;
}

void TravaExecucao::liberar() noexcept {
    if (arquivo_ >= 0) {
        ::close(arquivo_); // gives back the file's locks
        arquivo_ = -1;
        return;
    }
    if (!tomada_)
        return;
    tomada_ = false;
    try {
        db::execute(
            db::Connection::dataBase().dialect().sessionUnlock(classeDaTrava(tarefa_), ":e"),
            {{"e", empresa_}});
    } catch (...) {
        // The connection is gone: its locks went with it.
    }
}

} // namespace shell
