#pragma once

#include <QByteArray>
#include <QString>

class clsRecordset;

// Moves a large field to a file or a large file into a field piece by
// piece, with a progress window the person can watch; the window layer
// implements it. Each member is true only when the transfer ran to its end.
class ITransferenciaBLOB {
 public:
  virtual ~ITransferenciaBLOB() = default;
  // The field's bytes written to the file, replacing it; a failed one
  // leaves no half file in its place.
  virtual bool Descargar(const QByteArray& datos, const QString& NombreArchivo) = 0;
  // The whole file into the long field Campo of rs's current row; a field
  // of another kind is left alone (false).
  virtual bool Cargar(clsRecordset& rs, const QString& Campo, const QString& NombreArchivo,
                      const QString& Mensaje) = 0;
};
