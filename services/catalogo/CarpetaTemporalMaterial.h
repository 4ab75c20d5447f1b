#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

class QTemporaryDir;

// The private folder where the library writes the copies of stored files it
// hands to the desktop. Only the user can enter it; every copy goes into a
// folder of its own (a viewer still showing an earlier copy keeps it), is
// written whole or not at all and is never executable. The desktop's
// opener returns at once while the viewer reads the copy later, so the
// copies stay until the program ends, when the folder goes with them.
class CarpetaTemporalMaterial {
 public:
  // The program's one folder, removed when the program ends.
  static CarpetaTemporalMaterial& Proceso();

  CarpetaTemporalMaterial();
  ~CarpetaTemporalMaterial();
  CarpetaTemporalMaterial(const CarpetaTemporalMaterial&) = delete;
  CarpetaTemporalMaterial& operator=(const CarpetaTemporalMaterial&) = delete;

  // Makes the folder on first use; false when it cannot be made.
  bool Preparar();
  // The folder's path ending in "/", empty until prepared.
  QString Ruta() const;
  // Writes the bytes as a file of that base name (already checked) and
  // gives its full path. False when it could not be written.
  bool Escribir(const QString& nombre, const QByteArray& bytes, QString& rutaCompleta, QString* error = nullptr);
  // Every copy written, in order.
  const QStringList& Extraidos() const { return extraidos_; }

 private:
  std::unique_ptr<QTemporaryDir> carpeta_;
  QStringList extraidos_;
  int serie_ = 0;
};
