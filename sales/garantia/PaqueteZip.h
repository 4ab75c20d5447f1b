#pragma once
#include <QByteArray>
#include <QString>
#include <vector>

// The parts of a zip package (an office document is one: XML parts and
// media under their paths), read whole and written whole.
class PaqueteZip {
 public:
  struct Parte {
    // The part's path inside the package; a folder ends with "/".
    QString nombre;
    QByteArray datos;
  };

  // Every part in the package's own order. False with the reason when the
  // file is missing or is not a zip, or when a part would take more than
  // 64 MiB (all of them more than 256 MiB).
  static bool Leer(const QString& ruta, std::vector<Parte>& partes, QString& razon);
  // The parts, in the order given, into a temporary file beside `ruta` that
  // then replaces it, so a failure never leaves half a document under that
  // name. A part named "mimetype" (the package kind of an OpenDocument
  // file) is stored uncompressed, as readers look for it first and plain.
  static bool Escribir(const QString& ruta, const std::vector<Parte>& partes, QString& razon);
};
