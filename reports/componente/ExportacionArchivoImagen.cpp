// The TIFF export: every page a picture in one multi-page file.
#include <tiffio.h>

#include <QBuffer>
#include <QPainter>
#include <QtMath>
#include <cstring>

#include "DibujoDocumento.h"
#include "ExportacionArchivo.h"
#include "GuardadoArchivo.h"

namespace {

// libtiff over a buffer in memory, so that the file is then written whole.
tmsize_t leer(thandle_t h, void* datos, tmsize_t n) { return static_cast<QBuffer*>(h)->read(static_cast<char*>(datos), n); }
tmsize_t escribir(thandle_t h, void* datos, tmsize_t n) {
  return static_cast<QBuffer*>(h)->write(static_cast<const char*>(datos), n);
}
// The offset arrives unsigned but may stand for a step backwards, so it is read as a signed number
// before the base is added: at position 100, a step of -20 from SEEK_CUR gives 80. A place before
// the start is refused with -1 and the buffer stays where it was.
toff_t buscar(thandle_t h, toff_t desplazamiento, int desde) {
  auto* b = static_cast<QBuffer*>(h);
  qint64 destino = static_cast<qint64>(desplazamiento);
  if (desde == SEEK_CUR) destino += b->pos();
  else if (desde == SEEK_END) destino += b->size();
  if (destino < 0) return static_cast<toff_t>(-1);
  // Seeking past the end of a buffer grows it, as a file would.
  if (destino > b->size()) {
    const qint64 antes = b->pos();
    // The zeros are added at the end of the data, and the old position is put back before the real
    // seek, so a seek that fails leaves the position unmoved.
    b->seek(b->size());
    b->write(QByteArray(destino - b->size(), '\0'));
    b->seek(antes);
  }
  return b->seek(destino) ? static_cast<toff_t>(destino) : static_cast<toff_t>(-1);
}
// Closing does nothing here: the buffer belongs to EscribirTIFF, which still needs its bytes after
// TIFFClose.
int cerrar(thandle_t) { return 0; }
toff_t tamano(thandle_t h) { return static_cast<toff_t>(static_cast<QBuffer*>(h)->size()); }
// Zero says there is no mapping, so libtiff goes through the read and seek functions instead.
int mapear(thandle_t, void**, toff_t*) { return 0; }
void desmapear(thandle_t, void*, toff_t) {}

// A page on white in grey levels; a document without pages gives one blank
// page of its size.
QImage paginaGris(const DocumentoReporte& d, int indice, int dpi) {
  if (indice < d.paginas.size()) return DibujoDocumento::ImagenPagina(d, indice, dpi, QImage::Format_RGB32).convertToFormat(QImage::Format_Grayscale8);
  // dpi / 1440 is pixels per twip: a width of 12240 twips at 200 dpi comes to 1700 pixels.
  const QSizeF t = DibujoDocumento::TamanoPagina(d.pagina, dpi / 1440.0);
  // Written as a negated test so that a NaN size is refused too. The null image makes EscribirTIFF
  // report the page as too large.
  if (!(t.width() > 0 && t.width() <= 32767 && t.height() > 0 && t.height() <= 32767)) return {};
  QImage img(qMax(1, qCeil(t.width())), qMax(1, qCeil(t.height())), QImage::Format_Grayscale8);
  img.fill(255);
  return img;
}

// Writes one directory of the file. The tags belong to the directory being built, so they are set
// again for each page, and before its first row.
bool escribirPagina(TIFF* tif, const QImage& gris, int pagina, int paginas, int dpi, bool blancoYNegro,
                    const QByteArray& nombre) {
  const int ancho = gris.width(), alto = gris.height();
  TIFFSetField(tif, TIFFTAG_SUBFILETYPE, FILETYPE_PAGE);
  TIFFSetField(tif, TIFFTAG_PAGENUMBER, static_cast<uint16_t>(pagina), static_cast<uint16_t>(paginas));
  TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, static_cast<uint32_t>(ancho));
  TIFFSetField(tif, TIFFTAG_IMAGELENGTH, static_cast<uint32_t>(alto));
  TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, static_cast<uint16_t>(1));
  TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  TIFFSetField(tif, TIFFTAG_XRESOLUTION, static_cast<float>(dpi));
  TIFFSetField(tif, TIFFTAG_YRESOLUTION, static_cast<float>(dpi));
  TIFFSetField(tif, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
  if (!nombre.isEmpty()) TIFFSetField(tif, TIFFTAG_DOCUMENTNAME, nombre.constData());
  if (blancoYNegro) {
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, static_cast<uint16_t>(1));
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISWHITE);
    TIFFSetField(tif, TIFFTAG_COMPRESSION, COMPRESSION_CCITTFAX4);
    TIFFSetField(tif, TIFFTAG_FILLORDER, FILLORDER_MSB2LSB);
  } else {
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, static_cast<uint16_t>(8));
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK);
    TIFFSetField(tif, TIFFTAG_COMPRESSION, COMPRESSION_ADOBE_DEFLATE);
  }
  // The default strip is worked out from the size of a row, so the width, the samples and the bits
  // per sample must be set by now.
  TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tif, 0));
  // One row as the file holds it: eight pixels a byte, rounded up, in black and white (10 pixels
  // take 2 bytes), else one byte a pixel.
  QByteArray linea(blancoYNegro ? (ancho + 7) / 8 : ancho, '\0');
  for (int y = 0; y < alto; ++y) {
    const uchar* origen = gris.constScanLine(y);
    if (blancoYNegro) {
      // The loop below sets bits and clears none, so the row before must be wiped first. Pixel 10
      // is bit 0x20 of byte 1.
      linea.fill('\0');
      // Darker than mid-grey is black (a set bit with "white is zero").
      for (int x = 0; x < ancho; ++x)
        if (origen[x] < 128) linea[x / 8] = static_cast<char>(linea[x / 8] | (0x80 >> (x % 8)));
    } else {
      // Just the width is copied, since a QImage row may carry padding after its pixels.
      memcpy(linea.data(), origen, ancho);
    }
    if (TIFFWriteScanline(tif, linea.data(), static_cast<uint32_t>(y), 0) < 0) return false;
  }
  return TIFFWriteDirectory(tif) != 0;
}

}  // namespace

namespace ExportacionArchivo {

bool EscribirTIFF(const DocumentoReporte& documento, const QString& ruta, QString* error, int dpi,
                  bool blancoYNegro) {
  if (dpi <= 0) dpi = 200;
  QByteArray contenido;
  QBuffer buffer(&contenido);
  buffer.open(QIODevice::ReadWrite);
  TIFF* tif = TIFFClientOpen("reporte", "w", &buffer, leer, escribir, buscar, cerrar, tamano, mapear, desmapear);
  if (!tif) {
    if (error) *error = QStringLiteral("No se pudo crear la imagen TIFF.");
    return false;
  }
  // A document without pages still gives one, the blank page of paginaGris.
  const int paginas = qMax(1, int(documento.paginas.size()));
  const QByteArray nombre = documento.nombre.toUtf8();
  for (int i = 0; i < paginas; ++i) {
    const QImage gris = paginaGris(documento, i, dpi);
    if (gris.isNull()) {
      TIFFClose(tif);
      if (error) *error = QStringLiteral("La página %1 es demasiado grande para una imagen.").arg(i + 1);
      return false;
    }
    if (!escribirPagina(tif, gris, i, paginas, dpi, blancoYNegro, nombre)) {
      TIFFClose(tif);
      if (error) *error = QStringLiteral("No se pudo escribir la página %1 de la imagen TIFF.").arg(i + 1);
      return false;
    }
  }
  // Closing flushes what libtiff still holds, so it comes before the bytes are saved. On the
  // failing returns above nothing has reached the path.
  TIFFClose(tif);
  buffer.close();
  return GuardarArchivoEntero(ruta, contenido, error);
}

}  // namespace ExportacionArchivo
