/*
 * Carries a hand-assigned number through the two-step document registration. Preparar works on the
 * base connection and leaves the prepared request in solicitud.Preparacion; Registrar takes it
 * from there and writes through the connection it is given.
 */
#include "documentos/RegistroDocumentoAsignadoVenta.h"

#include "clsDB.h"
#include "documentos/RegistroDocumentosVenta.h"

bool RegistroDocumentoAsignadoVenta::Preparar(Solicitud& solicitud, QString& motivo) {
  clsDB* db = base_ ? base_() : nullptr;
  if (!db) {
    motivo = QStringLiteral("No hay conexión con la base de datos.");
    return false;
  }
  SolicitudDocumentoVenta s;
  s.idVenta = solicitud.idVenta;
  s.Tipo = solicitud.Tipo;
  // The series gives the number; the printer's data is the assignment's.
  s.NumeroFiscal = 0;
  s.Fecha = solicitud.Fecha;
  if (!RegistroDocumentosVenta(*db).Preparar(s, motivo)) return false;
  solicitud.Preparacion = s;
  return true;
}

bool RegistroDocumentoAsignadoVenta::Registrar(clsDB& db, const Solicitud& solicitud, QString& motivo) {
  const auto* s = std::any_cast<SolicitudDocumentoVenta>(&solicitud.Preparacion);
  // The pointer form of any_cast gives null instead of throwing, so an empty Preparacion is
  // refused like one prepared for another sale or kind.
  if (!s || s->idVenta != solicitud.idVenta || s->Tipo != solicitud.Tipo) {
    motivo = QStringLiteral("El documento de la venta %1 no fue preparado.").arg(solicitud.idVenta);
    return false;
  }
  DocumentoVentaRegistrado r;
  return RegistroDocumentosVenta(db).Registrar(*s, r, motivo);
}
