/*
 * Reads the service departments, hands them to the modal window and copies its answers into the
 * report's own structure.
 */
#include "PeticionSeguimientoServiciosQt.h"

#include <QApplication>

#include "PantallaDialogos.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "dialogs/SeguimientoServicios.h"
#include "frmQrySeguimientoServicios.h"

bool PeticionSeguimientoServiciosQt::Pedir(clsDB& db, const QDate& hoy,
                                           PeticionSeguimientoServicios::Respuesta& respuesta) {
  // Comes before the query, so a run without windows does not read the database.
  if (!PantallaDialogos::Disponible("de seguimiento de servicios")) return false;
  QStringList departamentos;
  clsRecordset rs;
  if (!db.AbrirRs(rs, SeguimientoServicios::ConsultaDepartamentos(db.Sintaxis()))) return false;
  for (; !rs.Eof(); rs.MoveNext()) departamentos << clsRecordset::TextoDe(rs.Valor(0));
  // The window has its own answer type, filled here first so that a cancelled question leaves
  // respuesta alone. A new answer must also be copied below, or the report keeps its old value.
  frmQrySeguimientoServicios::Respuesta r;
  if (!frmQrySeguimientoServicios::Pedir(departamentos, hoy, r, QApplication::activeWindow())) return false;
  respuesta.departamentoInicial = r.departamentoInicial;
  respuesta.departamentoSeguimiento = r.departamentoSeguimiento;
  respuesta.descriptor = r.descriptor;
  respuesta.fechaCorte = r.fechaCorte;
  respuesta.soloHistoriaActiva = r.soloHistoriaActiva;
  return true;
}

void PeticionSeguimientoServiciosQt::Instalar() {
  PeticionSeguimientoServicios::Instalar(&PeticionSeguimientoServiciosQt::Pedir);
}
