#pragma once
#include <QString>
#include <QtGlobal>

class DocumentoSolicitud;

// What the lot upload needs of the exchange client that runs it: a new
// request started with a function and a lot number (the client's current
// request, whose document the upload fills and the client posts), the post
// of that request (whose answer the client applies before it returns), the
// client's progress log and its lot-changed event. The client of a run
// provides it.
class ICanalSubidaLotes {
 public:
  virtual ~ICanalSubidaLotes() = default;
  // Starts a new current request with `funcion`, the database server's
  // current date and time, the lot number and an empty current element
  // code, and hands out its document (the canal's; valid until the next
  // request); none when no request could be started.
  virtual DocumentoSolicitud* IniciarSolicitud(const QString& funcion, qint32 lote) = 0;
  // Posts the current request and applies its answer; True when both went
  // well.
  virtual bool EnviarConsulta(const QString& etiqueta) = 0;
  virtual void NotificarEvento(const QString& texto) = 0;
  // The lot now being sent, 0 when none.
  virtual void LoteCambiado(qint32 lote) = 0;
  // The last post got no answer at all: the service could not be reached
  // (as opposed to an answer that refused).
  virtual bool SinRespuesta() const = 0;
  // The service's address as the user configured it, for the message that
  // says what to check.
  virtual QString DireccionServicio() const = 0;
  // Waits `ms` before the upload tries again, letting the window serve its
  // events; returns early when the run is cancelled.
  virtual void Esperar(int ms) = 0;
};
