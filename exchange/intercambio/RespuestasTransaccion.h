#pragma once
#include <QString>

class SincronizacionXML;

// The transaction responses a point owes the service (ecRespuestaTransaccion):
// recorded by the handlers that download or change something at the
// service's order, sent by the daily exchange, removed on the service's
// confirmation.
class RespuestasTransaccion {
 public:
  RespuestasTransaccion() = delete;

  // Inserts one response (a new id, the server's time, not delivered, no
  // retries); true when it was inserted.
  static bool RegistrarRespuestaTransaccion(SincronizacionXML& r, const QString& tipo, qint32 resultado,
                                            qint32 codigoLargo, const QString& codigoString);
  // True when the transaction may be downloaded: only type 0 (a sale of the
  // service) is checked, and it may not when its response is recorded.
  static bool TransaccionNoDescargadaOK(SincronizacionXML& r, qint32 tipo, qint32 codigoLargo,
                                        const QString& codigoString, bool avisar);
};
