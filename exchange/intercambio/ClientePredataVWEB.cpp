#include "intercambio/ClientePredataVWEB.h"

#include <utility>

#include "aplicacion/AplicacionActual.h"
#include "formato/FormatoValores.h"
#include "intercambio/SolicitudPredataVWEB.h"
#include "intercambio/clsConexionVWEB.h"
#include "intercambio/clsConexionVWEBXML.h"
#include "intercambio/clsConexionVWEBXMLPreData.h"

ClientePredataVWEB::ClientePredataVWEB(clsConexionVWEB& cliente, std::shared_ptr<clsConexionVWEBXMLPreData> memoria)
    : c_(cliente), memoria_(std::move(memoria)) {}

void ClientePredataVWEB::NotificarFecha(const QDate& dia) { c_.NotificarFecha(dia); }
void ClientePredataVWEB::NotificarEvento(const QString& texto) { c_.NotificarEvento(texto); }
void ClientePredataVWEB::AgregarUC(const QString& texto) { c_.AgregarUC(texto); }
bool ClientePredataVWEB::EsperarConexion() { return c_.EsperarConexion(); }
void ClientePredataVWEB::CederControl() { c_.CederControl(); }

std::unique_ptr<ISolicitudPredata> ClientePredataVWEB::NuevaSolicitudPredata(const QDate& dia) {
  if (!dia.isValid()) return nullptr;
  clsConexionVWEBXML& s = c_.NuevaSolicitud();
  // The memory before the document: the day's records are admitted against
  // everything the run sent already.
  s.EstablecerPredata(memoria_);
  s.IniciarDocumento(QStringLiteral("SubirPredataDiario"), dia, -1, QString());
  return std::make_unique<SolicitudPredataVWEB>(s);
}

QString ClientePredataVWEB::TextoMascaraFechaCorta(const QDate& dia) const { return FechaMascaraCorta(dia); }
QString ClientePredataVWEB::TextoFechaSistema(const QDate& dia) const { return FechaSistema(dia); }

QString ClientePredataVWEB::FechaMascaraCorta(const QDate& dia) {
  return FormatoValores::formatear(dia, AplicacionActual::mascaraFechaCorta());
}

QString ClientePredataVWEB::FechaSistema(const QDate& dia) {
  // The program's own short date (day, month, four-digit year), never the
  // desktop's: the service and whoever reads the log see one form.
  return FormatoValores::formatear(dia, QStringLiteral("ddddd"));
}
