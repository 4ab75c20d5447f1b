#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>

class clsDB;

// The selling workstation's side of the fiscal print queue: instead of
// printing, the controller leaves the sale's document in the queue for the
// machine that drives the printer.
class EnvioColaFiscal {
 public:
  // Kinds of document an entry prints as.
  static constexpr qint32 kFactura = 0;
  static constexpr qint32 kNotaCredito = 6;

  explicit EnvioColaFiscal(clsDB& db) : db_(db) {}

  // When the controller leaves a sale to the queue instead of printing it.
  // A station that shares the printer through the queue (the setting
  // "Compartir" at 1) queues at once, before any printer is opened; a
  // station with no printer type (-1) queues a sale that has something to
  // print. The queue server itself never queues: what it cannot print
  // waits in the queue already.
  static bool EnviarAntesDeAbrir(qint32 compartir, bool servidorCola) { return compartir == 1 && !servidorCola; }
  static bool EnviarSinImpresora(qint32 tipoImpresora, bool hayLineasValidas, bool servidorCola) {
    return tipoImpresora == -1 && hayLineasValidas && !servidorCola;
  }

  // One entry for the sale's invoice, or for the credit note of its
  // annulment, stamped with the database server's clock. False (with its
  // message) when that document is queued already or the row was not
  // written. The entry is filed with the kind of document it prints as: a
  // returned sale as the credit note it is; an annulment always is one.
  bool EnviarVentaACola(qint32 idVenta, bool esAnulacion, const QString& idEstacion,
                        qint32 tipoDocumento = kFactura);

  // The controller's log: the step, then its "...OK" or "...ERROR" marker.
  std::function<void(const QString& texto)> Log;
  // The caption of the controller's window, for the confirmation.
  QString Titulo;
  // Why the last sale was not queued (empty when it was).
  const QString& Motivo() const { return motivo_; }

 private:
  // The document has an entry; false too when the test could not be made.
  bool EnCola(qint32 idVenta, bool esAnulacion, bool& enCola);
  void log(const QString& texto) const;

  bool rechazar(const QString& motivo, int estilo);

  clsDB& db_;
  QString motivo_;
};
