#pragma once
#include <QDate>
#include <QString>
#include <QVariantList>

#include <functional>

#include "numeros/Monto.h"

class clsConexionVWEB;
class clsConexionVWEBXML;
class clsRecordset;

// What the point reports of itself: the daily activity (and the legacy
// daily sales and inventory), the stock that changed, the pending
// responses it owes the service and the alert request.
//
// Every query takes the client's company, branch and inventory, never the
// session's, with its values bound; amounts are summed and read in fixed
// point on every engine.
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
  // A day loop posts at most this many days; a day is sent at most this
  // many times in a row.
  static constexpr int kMaxEnviosDias = 100;
  static constexpr int kMaxEnviosMismoDia = 2;

  using EnvioDia = std::function<bool(const QDate& dia, bool& HayMas, QDate& HayMasFecha)>;
  // The events a day loop writes for a day sent and a day that failed.
  struct EventosDia {
    const char* enviado;
    const char* fallido;
  };

  // From yesterday on while the service asks for more days and the day it
  // asks for is not later than yesterday. Only while the loop is still at
  // yesterday may the answer take it back to an earlier day; from there it
  // never goes back, sends no day more than kMaxEnviosMismoDia times in a row and no
  // more than kMaxEnviosDias days in all, and stops when the client is
  // cancelled: a service that keeps asking cannot hold the point for ever.
  bool RecorrerDias(const EnvioDia& enviar, const EventosDia& eventos, const QString& resumen,
                    const std::function<void(const QDate&, bool)>& trasDia = {});
  void RegistrarEventoDia(bool enviado, const EventosDia& eventos, const QDate& dia);
  // The server's date, less one day.
  QDate Ayer() const;
  // "(campo >= ? AND campo < ?) " for the start of the day and of the next
  // one, both appended to `parametros`.
  QString CondicionDia(const QString& campo, const QDate& dia, QVariantList& parametros) const;
  // The sum of an amount column as `alias`, exact on every engine, and its
  // value read back (0 for a null sum).
  QString Suma(const QString& expresion, const QString& alias) const;
  Monto LeerSuma(const clsRecordset& rs, const QString& alias) const;

  clsConexionVWEB& c_;
};
