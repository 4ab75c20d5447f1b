#pragma once
#include <QObject>

#include "mensajes/ServicioMensajes.h"

// The process's prompt service while work runs on a thread of its own: a
// message raised on that thread (a database error the worker's connection
// shows once its transaction is over) is shown by the service it stood in
// for, on the thread this object lives on, the worker waiting for the
// answer. Installed for its lifetime; the service before it comes back.
class MensajesEntreHilos : public QObject, public IServicioMensajes {
  Q_OBJECT
 public:
  MensajesEntreHilos();
  ~MensajesEntreHilos() override;
  MensajesEntreHilos(const MensajesEntreHilos&) = delete;
  MensajesEntreHilos& operator=(const MensajesEntreHilos&) = delete;

  int MsgBox(const QString& texto, int estilo, const QString& titulo) override;
  bool InputBox(const QString& texto, const QString& titulo, QString& valor) override;

 private:
  IServicioMensajes* previo_;
};
