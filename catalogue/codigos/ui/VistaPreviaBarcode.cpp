/*
 * Draws a label preview in memory: Etiqueta lays out title, barcode and caption from top to bottom
 * and takes the bars from DibujarBarcode, which picks the symbology through clsGTIN and has zint
 * render it. A null image from there means the code is written as text.
 */
#include "codigos/ui/VistaPreviaBarcode.h"

#include <QPainter>

#include <zint.h>

#include "codigos/clsGTIN.h"

QImage VistaPreviaBarcode::DibujarBarcode(const QString& codigo) {
  if (codigo.isEmpty()) return {};
  zint_symbol* s = ZBarcode_Create();
  if (!s) return {};
  clsGTIN g;
  QString datos = codigo;
  if (g.Reconocer(codigo)) {
    QString upcean, tipo;
    if (g.ObtenerCodigoUPCEAN(upcean, tipo)) {
      s->symbology = tipo == QLatin1String("UPC") ? BARCODE_UPCA : BARCODE_EANX;
      datos = upcean;
    } else {
      s->symbology = BARCODE_EAN14;
      // EAN-14 in zint takes 13 digits and adds the check digit itself, so the scanned one is left
      // out.
      datos = g.CodigoContenido();
    }
  } else {
    s->symbology = BARCODE_CODE128;
  }
  s->show_hrt = 1;
  const QByteArray b = datos.toUtf8();
  QImage r;
  // Results below ZINT_ERROR are success or warnings, and a warning still leaves a bitmap to copy.
  if (ZBarcode_Encode_and_Buffer(s, reinterpret_cast<const unsigned char*>(b.constData()), int(b.size()), 0) <
          ZINT_ERROR &&
      s->bitmap) {
    r = QImage(s->bitmap_width, s->bitmap_height, QImage::Format_RGB888);
    // Copied row by row because QImage pads each row to 4 bytes and zint does not: 101 pixels take
    // 303 bytes there, 304 here.
    for (int y = 0; y < s->bitmap_height; ++y)
      memcpy(r.scanLine(y), s->bitmap + qsizetype(y) * s->bitmap_width * 3, size_t(s->bitmap_width) * 3);
  }
  ZBarcode_Delete(s);
  return r;
}

QImage VistaPreviaBarcode::Etiqueta(const QSize& tamano, const QString& titulo, const QString& codigo,
                                    const QString& talla, bool esAlterno) {
  QImage img(tamano.isValid() ? tamano : QSize(240, 120), QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  QFont f(QStringLiteral("Calibri"));
  f.setPointSize(9);
  p.setFont(f);
  const QRect area = img.rect().adjusted(2, 2, -2, -2);
  const int alto = p.fontMetrics().height();
  p.drawText(QRect(area.left(), area.top(), area.width(), alto), Qt::AlignCenter, titulo);
  const QString pie = (esAlterno ? QStringLiteral("* ") : QString()) + talla;
  const QRect zona(area.left(), area.top() + alto, area.width(), area.height() - 2 * alto);
  const QImage barras = DibujarBarcode(codigo);
  if (!barras.isNull())
    p.drawImage(zona, barras.scaled(zona.size(), Qt::KeepAspectRatio, Qt::FastTransformation));
  else
    p.drawText(zona, Qt::AlignCenter, codigo);
  if (!pie.trimmed().isEmpty())
    p.drawText(QRect(area.left(), area.bottom() - alto, area.width(), alto), Qt::AlignCenter, pie);
  return img;
}
