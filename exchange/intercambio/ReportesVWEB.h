#pragma once
#include <QDate>
#include <QString>

class clsConexionVWEB;
class clsConexionVWEBXML;

// What the point reports of itself: the daily activity (and the legacy
// daily sales and inventory), the stock that changed, the pending
// responses it owes the service and the alert request.
class ReportesVWEB {
 public:
  explicit ReportesVWEB(clsConexionVWEB& cliente) : c_(cliente) {}
  bool ReportarVentas();
  bool ReportarInventario();
  bool ReportarPredataVWEB();
  bool TRProcesar_EnviarExistencia();
  bool VaciarRespuesta();
  bool EnviarAlertas();

  bool ReportarVentasDia(const QDate& dia, bool& HayMas, QDate& HayMasFecha);
  bool ReportarInventarioDia(const QDate& dia, bool& HayMas, QDate& HayMasFecha);
  bool AgregarTotalesDia(clsConexionVWEBXML& solicitud, const QDate& dia);
  bool EnviarRespuestasPendientes();

 private:
  clsConexionVWEB& c_;
};
