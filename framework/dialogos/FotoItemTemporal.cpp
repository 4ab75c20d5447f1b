#include "dialogos/FotoItemTemporal.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

#include "archivos/FileTool.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"

QString FotoItemTemporal::SQLFoto(const clsSQLSyntaxEngine& s, const QString& idItem) {
  return QStringLiteral("SELECT TieneFoto, Foto FROM Items WHERE TieneFoto=") + s.sTrue() +
         QStringLiteral(" AND idItem=") + s.Strg(idItem, true) + QStringLiteral(";");
}

QString FotoItemTemporal::Carpeta() {
  // A file of a known name in the shared temporary folder could be a link
  // planted by another user; this folder is created anew, for this user.
  static std::unique_ptr<QTemporaryDir> carpeta;
  // Made again when someone removed it (a cleaned temporary folder).
  if (!carpeta || !carpeta->isValid() || !QDir(carpeta->path()).exists()) {
    const QString base = FileTool().RutaTemporal();
    carpeta = std::make_unique<QTemporaryDir>(QDir(base.isEmpty() ? QDir::tempPath() : base)
                                                  .filePath(QStringLiteral("VelmoraImagen-XXXXXX")));
  }
  return carpeta->isValid() ? carpeta->path() : QString();
}

bool FotoItemTemporal::Escribir(clsDB& db, const QString& idItem, const QString& carpeta, QString& ruta) {
  if (idItem.trimmed().isEmpty() || carpeta.isEmpty() || !QDir(carpeta).exists()) return false;
  clsRecordset rs;
  if (!db.AbrirRs(rs, SQLFoto(db.Sintaxis(), idItem), {.avisarError = false}) || rs.Eof()) return false;
  if (!rs.Logico(QStringLiteral("TieneFoto"))) return false;
  const QString nombre = FileTool().LimpiarNombreArchivo(idItem, false, true);
  if (nombre.isEmpty()) return false;
  const QString destino = QDir(carpeta).filePath(nombre + QStringLiteral(".jpg"));

  QFile f(destino);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  const QString campo = QStringLiteral("Foto");
  const qint64 largo = rs.ActualSize(campo);
  qint64 escritos = 0;
  while (escritos < largo) {
    const QByteArray trozo = rs.GetChunk(campo, kTamanoTrozo);
    if (trozo.isEmpty() || f.write(trozo) != trozo.size()) break;
    escritos += trozo.size();
  }
  f.close();
  if (escritos != largo || f.error() != QFileDevice::NoError) {
    f.remove();
    return false;
  }
  ruta = destino;
  return true;
}
