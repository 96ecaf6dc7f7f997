#pragma once

#include <QString>
#include <stdexcept>

namespace shell {

// An operation that must stop raises Erro with a Portuguese message for the person.
class Erro : public std::runtime_error {
  public:
    explicit Erro(const QString& text) : std::runtime_error(text.toStdString()) {}
    QString text() const { return QString::fromUtf8(what()); }
};

// A silent stop: the operation has already shown its own message.
class Abort : public std::exception {
  public:
    const char* what() const noexcept override { return "Operação abortada"; }
};

} // namespace shell
