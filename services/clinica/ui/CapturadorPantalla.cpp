/*
 * Reads a picture out of a database row, grabs a widget as an image and asks the user for a file;
 * the functions share no state.
 */
#include "clinica/ui/CapturadorPantalla.h"

#include <QWidget>

#include "archivos/FileTool.h"
#include "clinica/ArchivosAdjuntos.h"
#include "ui/DialogosSistema.h"

#include "clsDB.h"
#include "clsRecordset.h"

bool CapturadorPantalla::CargarImagenDesdeBLOB(clsDB& db, QImage& imagen, const QString& sql,
                                               const QVariantList& valores, const QString& campo) {
  imagen = QImage();
  clsRecordset rs;
  // A failed query and an empty result both give false, so the caller cannot tell them apart.
  if (!db.AbrirRsParam(rs, sql, valores, {.avisarError = false}) || rs.Eof()) return false;
  const QByteArray bytes = rs.Valor(campo).toByteArray();
  if (bytes.isEmpty()) return false;
  // Decoded into a local first, so that bytes of no readable format leave `imagen` as cleared
  // above.
  QImage leida;
  if (!leida.loadFromData(bytes)) return false;
  imagen = leida;
  return true;
}

QImage CapturadorPantalla::CapturarVentana(QWidget* ventana) {
  return ventana ? ventana->grab().toImage() : QImage();
}

QString CapturadorPantalla::SeleccionarArchivoAdjunto(QWidget* dueno) {
  QString titulo = QStringLiteral("Adjuntar Archivo");
  return DialogosSistema().CDL_SeleccionarArchivo(FileTool().Ruta_MisDocumentos(), QString(),
                                                  ArchivosAdjuntos::FiltroComun(), dueno, titulo);
}
