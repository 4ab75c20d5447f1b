/*
 * Moves large field data in either direction, through frmDescargaBLOB when there is a screen and
 * directly through CopiaBLOB in a batch run. Both paths give back whether the transfer succeeded.
 */
#include "sincronizacion/ui/TransferenciaBLOBVentana.h"

#include <QApplication>

#include "aplicacion/EstadoAplicacion.h"
#include "sincronizacion/CopiaBLOB.h"
#include "sincronizacion/ui/frmDescargaBLOB.h"

namespace {
// A batch run shows no window: the same pieces, without one.
bool sinVentana() { return EstadoAplicacion::modoLote() != ModoLote::Ninguno; }
}  // namespace

bool TransferenciaBLOBVentana::Descargar(const QByteArray& datos, const QString& NombreArchivo) {
  if (sinVentana()) return CopiaBLOB::Descargar(datos, NombreArchivo);
  frmDescargaBLOB f(QApplication::activeWindow());
  f.Datos = datos;
  f.NombreArchivo = NombreArchivo;
  f.exec();
  return f.OK;
}

bool TransferenciaBLOBVentana::Cargar(clsRecordset& rs, const QString& Campo, const QString& NombreArchivo,
                                      const QString& Mensaje) {
  if (sinVentana()) return CopiaBLOB::Cargar(rs, Campo, NombreArchivo);
  frmDescargaBLOB f(QApplication::activeWindow());
  // The window keeps only the address of the caller's recordset. That holds because exec() does
  // not return until the window is finished with it.
  f.Registro = &rs;
  f.Campo = Campo;
  f.NombreArchivo = NombreArchivo;
  f.ModoCarga = true;
  f.TituloVentana = Mensaje;
  f.exec();
  return f.OK;
}
