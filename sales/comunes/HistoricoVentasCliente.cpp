#include "comunes/HistoricoVentasCliente.h"

#include "IServicioReportes.h"
#include "RegistroServicios.h"
#include "ServicioVecino.h"

bool HistoricoVentasCliente::MostrarHistoricoVentasCliente(bool cargado, bool editando, const QString& idCliente) {
  if (!cargado || editando) return false;
  auto reportes = RegistroServicios::obtener<IServicioReportes>();
  if (!reportes->Disponible()) return ServicioVecino::avisarNoDisponible(QStringLiteral("El histórico de ventas del cliente"));
  IServicioReportes::Solicitud s;
  s.Numero = kReporte;
  s.Titulo = QStringLiteral("Histórico de Ventas Cliente");
  s.VistaPrevia = true;
  s.Parametros.Codigo(QStringLiteral("idCliente"), idCliente);
  return reportes->Reporte(s);
}
