/*
 * Draws a text as a QR code in memory and puts it in the report's Image1. AlIniciarPagina takes
 * the text from the current record, compares it with the one noted on the report and calls Imagen
 * only when they differ. The note lives in the report, not here, so runs do not mix; only the
 * count of codes made is shared by the process.
 */
#include "CodigoQRFactura.h"

#include <atomic>
#include <cstring>
#include <memory>

#include <QByteArray>
#include <QVariant>

#include <zint.h>

#include "clsRecordset.h"
#include "componente/ReporteGrafico.h"

namespace {

std::atomic<qint64> generados{0};

// The report's own note of the text Image1 shows, so that the next pages of
// the same invoice reuse the picture.
const QString kTextoCodificado = QStringLiteral("CodigoQRFactura.Texto");

}  // namespace

QImage CodigoQRFactura::Imagen(const QString& texto) {
  const QByteArray datos = texto.toUtf8();
  if (datos.isEmpty()) return {};
  // The deleter frees the symbol, and its bitmap, on every return below.
  std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> s(ZBarcode_Create(), &ZBarcode_Delete);
  if (!s) return {};
  s->symbology = BARCODE_QRCODE;
  s->input_mode = UNICODE_MODE;
  s->option_1 = 2;  // level M
  s->output_options |= BARCODE_QUIET_ZONES;
  s->scale = 2;
  const int r = ZBarcode_Encode_and_Buffer(s.get(), reinterpret_cast<const unsigned char*>(datos.constData()),
                                           static_cast<int>(datos.size()), 0);
  // Results under ZINT_ERROR are warnings, and their bitmap is still used.
  if (r >= ZINT_ERROR || !s->bitmap || s->bitmap_width <= 0 || s->bitmap_height <= 0) return {};
  ++generados;
  QImage img(s->bitmap_width, s->bitmap_height, QImage::Format_RGB888);
  // Copied row by row because QImage pads its rows to four bytes: 50 pixels take 150 bytes in the
  // bitmap but 152 in the image.
  for (int y = 0; y < s->bitmap_height; ++y)
    std::memcpy(img.scanLine(y), s->bitmap + static_cast<size_t>(y) * static_cast<size_t>(s->bitmap_width) * 3,
                static_cast<size_t>(s->bitmap_width) * 3);
  return img;
}

void CodigoQRFactura::AlIniciarPagina(ReporteGrafico& r) {
  clsRecordset* rs = r.Datos();
  if (!rs || rs->Eof() || rs->RecordCount() <= 0) return;
  const QVariant v = r.Campo(QStringLiteral("CFDIQR"));
  const QString texto = v.isNull() ? QString() : clsRecordset::TextoDe(v);
  const QVariant anterior = r.Propiedad(QString(), kTextoCodificado);
  // An invalid note means no page has been handled yet, so even an empty first text goes on and
  // clears the picture.
  if (anterior.isValid() && anterior.toString() == texto) return;
  const QImage img = Imagen(texto);
  if (img.isNull())
    r.FijarPropiedad(QStringLiteral("Image1"), QStringLiteral("Imagen"), QByteArray());
  else
    r.FijarPropiedad(QStringLiteral("Image1"), QStringLiteral("Imagen"), img);
  // Noted also when no code could be made, so the next pages do not try the same text again.
  r.FijarPropiedad(QString(), kTextoCodificado, texto);
}

qint64 CodigoQRFactura::Generados() { return generados.load(); }
