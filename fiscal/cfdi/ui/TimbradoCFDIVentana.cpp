/*
 * Runs the stamping window modally on one invoice, as action 0 to stamp or 1 to cancel, then reads
 * back from the window whether the result was saved. A false answer comes with a reason the caller
 * can show.
 */
#include "cfdi/ui/TimbradoCFDIVentana.h"

#include <QApplication>
#include <QDir>

#include "RegistroServicios.h"
#include "ServiciosCompania.h"
#include "archivos/FileTool.h"
#include "cfdi/MotorTimbrado.h"
#include "cfdi/TimbradoCFDI.h"
#include "cfdi/ui/frmCFDITimbrado.h"
#include "nucleo/Core.h"

bool TimbradoCFDIVentana::TimbrarCFDIDocumento(qint32 idFactura, QString& motivo) {
  return Ejecutar(idFactura, 0, motivo);
}

bool TimbradoCFDIVentana::CancelarCFDIDocumento(qint32 idFactura, QString& motivo) {
  return Ejecutar(idFactura, 1, motivo);
}

bool TimbradoCFDIVentana::Ejecutar(qint32 idFactura, qint32 accion, QString& motivo) {
  clsDB* db = Core::BaseDatosAplicacion();
  auto compania = RegistroServicios::instalado<ServiciosCompania>();
  if (!db || !compania) {
    motivo = TextoNoDisponible();
    return false;
  }
  const typeDatosCompania d = compania->DatosCompania();
  const TimbradoCFDI::Contexto contexto{d.idCompania, d.idCompaniaSede, d.RIF,
                                        QDir(FileTool().Ruta_ArchivoDeDatos(0, true)).filePath(QStringLiteral("CFDI"))};
  // The window gets a factory, not a finished stamper, because the log each stamper writes to
  // belongs to the window. The context is captured by copy.
  frmCFDITimbrado ventana(
      [db, contexto](BitacoraTimbrado& log) {
        return std::make_unique<TimbradoCFDI>(
            *db, contexto, [] { return std::unique_ptr<IMotorTimbrado>(std::make_unique<MotorTimbrado>()); }, log);
      },
      QApplication::activeWindow());
  ventana.NumeroDocumento = idFactura;
  ventana.Action = accion;
  ventana.exec();
  if (ventana.UltimoGuardado()) return true;
  // The window's own notice wins; without one, action 0 on invoice 57 gives "No se pudo timbrar el
  // documento 57".
  motivo = ventana.Aviso().isEmpty()
               ? (accion == 0 ? QStringLiteral("No se pudo timbrar el documento ") + QString::number(idFactura)
                              : QStringLiteral("No se pudo cancelar el documento ") + QString::number(idFactura))
               : ventana.Aviso();
  return false;
}
