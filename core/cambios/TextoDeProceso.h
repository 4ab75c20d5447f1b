#pragma once
#include <QMutex>
#include <QMutexLocker>
#include <QString>

// One text the whole process shares (the session user, its seller), read
// also by worker threads that stamp rows.
class TextoDeProceso {
 public:
  QString leer() const {
    QMutexLocker bloqueo(&cerrojo_);
    return valor_;
  }
  void escribir(const QString& valor) {
    QMutexLocker bloqueo(&cerrojo_);
    valor_ = valor;
  }

 private:
  mutable QMutex cerrojo_;
  QString valor_;
};
