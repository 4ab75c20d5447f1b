#pragma once
#include <QDate>
#include <QString>

#include <memory>

#include "intercambio/IClientePredata.h"

class clsConexionVWEB;
class clsConexionVWEBXMLPreData;

// The exchange client as the point's daily activity sees it: its progress,
// log, connectivity wait and yield, and each day's request made by the
// client ("SubirPredataDiario", the day, lot -1, no current element) with the
// duplicate memory of the whole run, so a record sent for an earlier day of
// the run is left out of the later ones. Also the two day texts of the
// exchange's messages and log lines, the same whatever the desktop's locale.
class ClientePredataVWEB : public IClientePredata {
 public:
  ClientePredataVWEB(clsConexionVWEB& cliente, std::shared_ptr<clsConexionVWEBXMLPreData> memoria);

  void NotificarFecha(const QDate& dia) override;
  void NotificarEvento(const QString& texto) override;
  void AgregarUC(const QString& texto) override;
  bool EsperarConexion() override;
  void CederControl() override;
  std::unique_ptr<ISolicitudPredata> NuevaSolicitudPredata(const QDate& dia) override;
  QString TextoMascaraFechaCorta(const QDate& dia) const override;
  QString TextoFechaSistema(const QDate& dia) const override;

  // The day in the program's short date mask (progress messages).
  static QString FechaMascaraCorta(const QDate& dia);
  // The day as the log lines and the event log write it: "05/03/2024".
  static QString FechaSistema(const QDate& dia);

 private:
  clsConexionVWEB& c_;
  std::shared_ptr<clsConexionVWEBXMLPreData> memoria_;
};
