#pragma once
#include <QByteArray>
#include <QSaveFile>
#include <QString>

// A whole file written at once: replaced whole, or left as it was.
inline bool GuardarArchivoEntero(const QString& ruta, const QByteArray& contenido, QString* error) {
  QSaveFile archivo(ruta);
  if (!archivo.open(QIODevice::WriteOnly) || archivo.write(contenido) != contenido.size()) {
    if (error) *error = archivo.errorString();
    archivo.cancelWriting();
    return false;
  }
  if (!archivo.commit()) {
    if (error) *error = archivo.errorString();
    return false;
  }
  return true;
}
