#pragma once
#include <QImage>
#include <QString>

class ReporteGrafico;

// The QR code of the Mexican electronic invoice: the verification text of
// column CFDIQR drawn as a QR code in the design's picture Image1. The code
// is made in memory, once for each text a run prints.
class CodigoQRFactura {
 public:
  // The QR code of a text (UTF-8, error correction level M, with its quiet
  // zone), black on white; a null image when the text cannot be encoded
  // (empty, or too long for a QR code).
  static QImage Imagen(const QString& texto);

  // At each page start: nothing while the records are at their end (an
  // invoice without lines); otherwise Image1 shows the code of the current
  // record's CFDIQR (NULL is the empty text), made again only when that
  // text changed since the last page. No code clears the picture.
  static void AlIniciarPagina(ReporteGrafico& r);

  // How many codes this process has made (the log and the tests read it).
  static qint64 Generados();
};
