#pragma once
#include <QDate>
#include <QString>
#include <memory>

class ISolicitudPredata;

// What the point's daily activity needs of the exchange client that runs
// it: its progress and log lines, the connectivity wait, the yield to the
// user interface and the day's request.
class IClientePredata {
 public:
  virtual ~IClientePredata() = default;

  // The progress window shows the day about to be sent.
  virtual void NotificarFecha(const QDate& dia) = 0;
  // A progress message (shown and logged).
  virtual void NotificarEvento(const QString& texto) = 0;
  // A technical line of the exchange log.
  virtual void AgregarUC(const QString& texto) = 0;
  virtual bool EsperarConexion() = 0;
  virtual void CederControl() = 0;
  // A new request without goods lines for function "SubirPredataDiario",
  // the day as its date, lot -1 and an empty current element code, given
  // the run's shared duplicate memory. None when it cannot be made.
  virtual std::unique_ptr<ISolicitudPredata> NuevaSolicitudPredata(const QDate& dia) = 0;
  // The day in the installation's short date mask (progress messages).
  virtual QString TextoMascaraFechaCorta(const QDate& dia) const = 0;
  // The day in the system's short date form (log lines).
  virtual QString TextoFechaSistema(const QDate& dia) const = 0;
};
