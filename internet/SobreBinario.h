#pragma once
#include <QString>

// The compressed form of a posted XML file: the file zipped (one entry under
// its bare name) and the archive carried in an XML envelope, root "binario",
// one "p" element of base64 text per 32768 bytes of the archive, then the
// archive's size ("t") and type ("m", "application/zip"). The receiving
// service unpacks it; files up to the threshold travel as they are.
class SobreBinario {
 public:
  static constexpr int kTamanoBloque = 32768;

  // Replaces the XML file by its envelope when umbral is at least 1 and the
  // file is larger than umbral. True when the file now holds the envelope
  // (a file that held one already is left as it was). A failed compression
  // leaves the file as it was; a failed envelope leaves the ".zip" beside it.
  static bool Comprimir(const QString& rutaXML, qint64 umbral, QString* estado = nullptr);

  // Writes the envelope of the archive rutaZip over rutaXML and deletes the
  // archive. False (archive kept) when the archive cannot be read or the
  // envelope cannot be written.
  static bool Crear(const QString& rutaZip, const QString& rutaXML);
};
