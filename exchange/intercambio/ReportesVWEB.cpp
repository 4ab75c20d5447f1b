#include "intercambio/ReportesVWEB.h"

#include "intercambio/clsConexionVWEB.h"

bool ReportesVWEB::ReportarVentas() { return false; }
bool ReportesVWEB::ReportarInventario() { return false; }
bool ReportesVWEB::ReportarPredataVWEB() { return false; }
bool ReportesVWEB::TRProcesar_EnviarExistencia() { return false; }
bool ReportesVWEB::VaciarRespuesta() { return false; }
bool ReportesVWEB::EnviarAlertas() { return false; }
bool ReportesVWEB::ReportarVentasDia(const QDate&, bool&, QDate&) { return false; }
bool ReportesVWEB::ReportarInventarioDia(const QDate&, bool&, QDate&) { return false; }
bool ReportesVWEB::AgregarTotalesDia(clsConexionVWEBXML&, const QDate&) { return false; }
bool ReportesVWEB::EnviarRespuestasPendientes() { return false; }
