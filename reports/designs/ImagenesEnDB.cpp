/*
 * Runs a query that may fail quietly and decodes the picture in one column of its first row.
 */
#include "ImagenesEnDB.h"

#include "clsDB.h"
#include "clsRecordset.h"

bool ImagenesEnDB::CargarImagenBD(clsDB& db, const QString& sql, const QVariantList& valores, const QString& columna,
                                  QImage& imagen, QByteArray* bytes) {
  // Cleared first, so that each early return leaves no earlier picture with the caller.
  imagen = QImage();
  if (bytes) bytes->clear();
  clsRecordset rs;
  if (!db.AbrirRsParam(rs, sql, valores, {.avisarError = false})) return false;
  if (rs.Eof() || !rs.ExisteCampo(columna)) return false;
  const QByteArray datos = rs.Bytes(columna);
  rs.Close();
  if (datos.isEmpty()) return false;
  QImage leida = QImage::fromData(datos);
  if (leida.isNull()) return false;
  imagen = std::move(leida);
  if (bytes) *bytes = datos;
  return true;
}
