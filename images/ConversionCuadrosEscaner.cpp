#include "ConversionCuadrosEscaner.h"

#include <QRgba64>

#include <array>
#include <cstring>
#include <limits>

#include "clsGDIPlus.h"

namespace {

void poner(QString* error, const QString& texto) {
  if (error) *error = texto;
}

bool esColorSuelto(int formato) {
  return formato == CuadroEscaner::Rojo || formato == CuadroEscaner::Verde || formato == CuadroEscaner::Azul;
}

// Bytes one line of the frame needs, by its format and depth.
qint64 bytesNecesarios(const CuadroEscaner& c) {
  const qint64 ppl = c.pixelesPorLinea;
  const qint64 muestras = c.formato == CuadroEscaner::RGB ? 3 : 1;
  switch (c.profundidad) {
    case 1:
      // Colour at one bit: for every eight pixels a byte of red, one of
      // green and one of blue.
      return muestras * ((ppl + 7) / 8);
    case 8:
      return muestras * ppl;
    case 16:
      return muestras * ppl * 2;
    default:
      return -1;
  }
}

QImage::Format formatoImagen(const CuadroEscaner& c) {
  if (c.formato == CuadroEscaner::Gris) {
    if (c.profundidad == 1) return QImage::Format_Mono;
    return c.profundidad == 8 ? QImage::Format_Grayscale8 : QImage::Format_Grayscale16;
  }
  return c.profundidad == 16 ? QImage::Format_RGBX64 : QImage::Format_RGB888;
}

int bitsPorPixel(QImage::Format f) {
  switch (f) {
    case QImage::Format_Mono:
      return 1;
    case QImage::Format_Grayscale8:
      return 8;
    case QImage::Format_Grayscale16:
      return 16;
    case QImage::Format_RGB888:
      return 24;
    default:
      return 64;
  }
}

// Bytes of one line of the picture (QImage lines are 32-bit aligned).
qint64 bytesLineaImagen(const CuadroEscaner& c) {
  return ((qint64(c.pixelesPorLinea) * bitsPorPixel(formatoImagen(c)) + 31) / 32) * 4;
}

// Lines the frame brings: its own count, or as many whole lines as its
// bytes make when it did not know it. -1 when its bytes fall short.
qint64 lineasDelCuadro(const CuadroEscaner& c, QString* error) {
  const qint64 disponibles = c.datos.size() / c.bytesPorLinea;
  if (c.lineas < 0) {
    if (disponibles < 1) {
      poner(error, QStringLiteral("El escáner no envió ninguna línea completa"));
      return -1;
    }
    return std::min(disponibles, ConversionCuadrosEscaner::BytesMaximos(c) / c.bytesPorLinea);
  }
  if (disponibles < c.lineas) {
    poner(error, QStringLiteral("El escáner envió %1 de %2 líneas").arg(disponibles).arg(c.lineas));
    return -1;
  }
  return c.lineas;
}

bool bit(const uchar* linea, qint64 indice) { return (linea[indice >> 3] >> (7 - (indice & 7))) & 1; }

quint16 muestra16(const uchar* p) {
  quint16 v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

void copiarGris(const CuadroEscaner& c, QImage& img, int lineas) {
  const uchar* origen = reinterpret_cast<const uchar*>(c.datos.constData());
  const qint64 ancho = bytesNecesarios(c);
  for (int y = 0; y < lineas; ++y) std::memcpy(img.scanLine(y), origen + qint64(y) * c.bytesPorLinea, size_t(ancho));
}

void copiarRGB(const CuadroEscaner& c, QImage& img, int lineas) {
  const uchar* origen = reinterpret_cast<const uchar*>(c.datos.constData());
  const int ppl = c.pixelesPorLinea;
  for (int y = 0; y < lineas; ++y) {
    const uchar* l = origen + qint64(y) * c.bytesPorLinea;
    if (c.profundidad == 8) {
      std::memcpy(img.scanLine(y), l, size_t(ppl) * 3);
    } else if (c.profundidad == 16) {
      auto* d = reinterpret_cast<QRgba64*>(img.scanLine(y));
      for (int x = 0; x < ppl; ++x)
        d[x] = QRgba64::fromRgba64(muestra16(l + 6 * x), muestra16(l + 6 * x + 2), muestra16(l + 6 * x + 4), 0xFFFF);
    } else {
      uchar* d = img.scanLine(y);
      for (int x = 0; x < ppl; ++x) {
        const qint64 grupo = 3 * (x / 8);
        const int b = 7 - x % 8;
        for (int k = 0; k < 3; ++k) d[3 * x + k] = ((l[grupo + k] >> b) & 1) ? 0xFF : 0x00;
      }
    }
  }
}

// One colour of three separate frames into its channel of the picture.
void copiarCanal(const CuadroEscaner& c, int canal, QImage& img, int lineas) {
  const uchar* origen = reinterpret_cast<const uchar*>(c.datos.constData());
  const int ppl = c.pixelesPorLinea;
  for (int y = 0; y < lineas; ++y) {
    const uchar* l = origen + qint64(y) * c.bytesPorLinea;
    if (c.profundidad == 16) {
      auto* d = reinterpret_cast<quint16*>(img.scanLine(y));
      for (int x = 0; x < ppl; ++x) d[4 * x + canal] = muestra16(l + 2 * x);
    } else {
      uchar* d = img.scanLine(y);
      for (int x = 0; x < ppl; ++x) d[3 * x + canal] = c.profundidad == 8 ? l[x] : (bit(l, x) ? 0xFF : 0x00);
    }
  }
}

}  // namespace

qint64 ConversionCuadrosEscaner::LimiteBytes() { return qint64(clsGDIPlus::kLimiteAsignacionMB) * 1024 * 1024; }

bool ConversionCuadrosEscaner::ParametrosValidos(const CuadroEscaner& c, QString* error) {
  if (c.formato < CuadroEscaner::Gris || c.formato > CuadroEscaner::Azul) {
    poner(error, QStringLiteral("Formato de imagen del escáner no reconocido (%1)").arg(c.formato));
    return false;
  }
  if (c.profundidad != 1 && c.profundidad != 8 && c.profundidad != 16) {
    poner(error, QStringLiteral("Profundidad de color del escáner no admitida (%1 bits)").arg(c.profundidad));
    return false;
  }
  if (c.pixelesPorLinea < 1 || c.bytesPorLinea < 1 || c.lineas == 0 || c.lineas < -1) {
    poner(error, QStringLiteral("El escáner indicó una imagen sin tamaño"));
    return false;
  }
  if (c.bytesPorLinea < bytesNecesarios(c)) {
    poner(error, QStringLiteral("El escáner indicó líneas más cortas que sus píxeles"));
    return false;
  }
  const qint64 limite = LimiteBytes();
  const qint64 lineaImagen = bytesLineaImagen(c);
  if (c.bytesPorLinea > limite || lineaImagen > limite ||
      (c.lineas > 0 && (qint64(c.lineas) > limite / c.bytesPorLinea || qint64(c.lineas) > limite / lineaImagen))) {
    poner(error, QStringLiteral("La imagen del escáner excede el tamaño permitido"));
    return false;
  }
  return true;
}

qint64 ConversionCuadrosEscaner::BytesMaximos(const CuadroEscaner& c) {
  if (!ParametrosValidos(c)) return 0;
  if (c.lineas > 0) return qint64(c.lineas) * c.bytesPorLinea;
  const qint64 limite = LimiteBytes();
  qint64 lineas = std::min(limite / c.bytesPorLinea, limite / bytesLineaImagen(c));
  lineas = std::min<qint64>(lineas, std::numeric_limits<int>::max());
  return lineas * c.bytesPorLinea;
}

QImage ConversionCuadrosEscaner::Imagen(const std::vector<CuadroEscaner>& cuadros, QString* error) {
  if (cuadros.empty()) {
    poner(error, QStringLiteral("El escáner no envió ninguna imagen"));
    return {};
  }
  for (const CuadroEscaner& c : cuadros)
    if (!ParametrosValidos(c, error)) return {};

  const CuadroEscaner& primero = cuadros.front();
  if (!esColorSuelto(primero.formato)) {
    if (cuadros.size() != 1) {
      poner(error, QStringLiteral("El escáner envió cuadros de más"));
      return {};
    }
    const qint64 lineas = lineasDelCuadro(primero, error);
    if (lineas < 0) return {};
    QImage img(primero.pixelesPorLinea, int(lineas), formatoImagen(primero));
    if (img.isNull()) {
      poner(error, QStringLiteral("No hay memoria para la imagen del escáner"));
      return {};
    }
    if (primero.formato == CuadroEscaner::Gris) {
      if (primero.profundidad == 1) img.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
      copiarGris(primero, img, int(lineas));
    } else {
      copiarRGB(primero, img, int(lineas));
    }
    return img;
  }

  // Three frames, one of each colour, of one size and depth.
  std::array<const CuadroEscaner*, 3> canales{};
  if (cuadros.size() != 3) {
    poner(error, QStringLiteral("El escáner envió %1 de los 3 colores").arg(cuadros.size()));
    return {};
  }
  qint64 lineas = -1;
  for (const CuadroEscaner& c : cuadros) {
    if (!esColorSuelto(c.formato)) {
      poner(error, QStringLiteral("El escáner mezcló cuadros de color y de gris"));
      return {};
    }
    const int canal = c.formato - CuadroEscaner::Rojo;
    if (canales[size_t(canal)]) {
      poner(error, QStringLiteral("El escáner repitió un color"));
      return {};
    }
    canales[size_t(canal)] = &c;
    if (c.pixelesPorLinea != primero.pixelesPorLinea || c.profundidad != primero.profundidad) {
      poner(error, QStringLiteral("Los colores del escáner no tienen el mismo tamaño"));
      return {};
    }
    const qint64 l = lineasDelCuadro(c, error);
    if (l < 0) return {};
    if (lineas >= 0 && l != lineas) {
      poner(error, QStringLiteral("Los colores del escáner no tienen el mismo tamaño"));
      return {};
    }
    lineas = l;
  }
  QImage img(primero.pixelesPorLinea, int(lineas), formatoImagen(primero));
  if (img.isNull()) {
    poner(error, QStringLiteral("No hay memoria para la imagen del escáner"));
    return {};
  }
  if (primero.profundidad == 16) img.fill(QColor::fromRgba64(0, 0, 0, 0xFFFF));
  for (int canal = 0; canal < 3; ++canal) copiarCanal(*canales[size_t(canal)], canal, img, int(lineas));
  return img;
}
