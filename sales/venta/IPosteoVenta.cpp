/*
 * Answers for a program in which no posting engine is installed. The members that would write a
 * sale or undo its records refuse with a reason and leave the database alone, while the two checks
 * made before a charge pass, so that the refusal comes once, from the save.
 */
#include "venta/IPosteoVenta.h"

#include "ServicioVecino.h"

QString IPosteoVenta::NoDisponible(const QString& que) {
  return que + ServicioVecino::textoNoDisponible(QStringLiteral(""));
}

ResultadoPosteoVenta IPosteoVenta::GuardarVenta(const SolicitudPosteoVenta&, IVentanaVenta*) {
  // Guardado keeps its false preset and the header, stamp and lines stay empty, so a caller must
  // not copy them back.
  ResultadoPosteoVenta r;
  r.Motivo = NoDisponible(QStringLiteral("La grabación de ventas"));
  return r;
}

ResultadoPasoVenta IPosteoVenta::ExistenciaAntesDelCobro(const SolicitudPosteoVenta&) { return {true, {}}; }
ResultadoPasoVenta IPosteoVenta::EfectivoAntesDelCobro(const EncabezadoVenta&, const Monto&, bool) {
  return {true, {}};
}

ResultadoPasoVenta IPosteoVenta::EliminarVenta(qint32) {
  return {false, NoDisponible(QStringLiteral("La eliminación de ventas"))};
}

ResultadoPasoVenta IPosteoVenta::AnularMovimientosCaja(clsDB&, qint32) {
  return {false, NoDisponible(QStringLiteral("La anulación de movimientos de caja"))};
}

ResultadoPasoVenta IPosteoVenta::EliminarCuentaPorCobrar(clsDB&, qint32) {
  return {false, NoDisponible(QStringLiteral("La anulación de cuentas por cobrar"))};
}

void IPosteoVenta::DocumentoFiscalAtendido(qint32) {}
