/*
 * Maps a quantity mode to its texts and to the arithmetic that turns millimetres into a quantity.
 * ValorX and ValorY choose the measures for a row, and Cantidad then converts them using whole
 * ten-thousandths, without floating point. Unknown modes are treated as units, except in
 * TextoLista.
 */
#include "catalogo/ModalidadCantidadInstalacion.h"

namespace {

// n / d rounded to the nearest whole number, halves to even (d > 0).
qint64 dividirAlPar(__int128 n, __int128 d) {
  const bool negativo = n < 0;
  // The division works on the magnitude and the sign returns at the end, so -2.5 and 2.5 round
  // alike.
  if (negativo) n = -n;
  __int128 q = n / d;
  const __int128 r = n % d;
  // A tie moves up only from an odd quotient: 25 / 10 stays at 2, while 35 / 10 becomes 4.
  if (2 * r > d || (2 * r == d && (q % 2) != 0)) ++q;
  return static_cast<qint64>(negativo ? -q : q);
}

}  // namespace

QString ModalidadCantidadInstalacion::Opcion(qint32 modo) {
  switch (modo) {
    case kArea: return QStringLiteral("Metros Cuadrados");
    case kAncho: return QStringLiteral("Ancho");
    case kAlto: return QStringLiteral("Alto");
    case kPerimetro: return QStringLiteral("Ancho x Alto");
    default: return QStringLiteral("Unidades");
  }
}

QString ModalidadCantidadInstalacion::TextoLista(qint32 modo) {
  switch (modo) {
    case kUnidades: return QStringLiteral("Und");
    case kArea: return QStringLiteral("M2");
    case kAncho: return QStringLiteral("AncX2");
    case kAlto: return QStringLiteral("AltX2");
    case kPerimetro: return QStringLiteral("AxA");
    default: return QString();
  }
}

QString ModalidadCantidadInstalacion::CaptionDialogo(qint32 modo) {
  switch (modo) {
    case kArea: return QStringLiteral("Ancho x Alto (mm):");
    case kAncho: return QStringLiteral("Ancho x2 (mm):");
    case kAlto: return QStringLiteral("Alto x2 (mm):");
    case kPerimetro: return QString::fromUtf8("Perímetro (mm):");
    default: return QStringLiteral("Cantidad:");
  }
}

qint64 ModalidadCantidadInstalacion::ValorX(qint32 modo, qint64 ancho, qint64 alto) {
  switch (modo) {
    case kArea:
    case kAncho: return ancho;
    case kAlto: return alto;
    // A 1200 by 800 opening gives 4000.
    case kPerimetro: return 2 * (ancho + alto);
    default: return 1;
  }
}

qint64 ModalidadCantidadInstalacion::ValorY(qint32 modo, qint64, qint64 alto) { return modo == kArea ? alto : 0; }

Monto ModalidadCantidadInstalacion::Cantidad(qint32 modo, const Monto& x, const Monto& y) {
  // 128 bits hold the product of two 64-bit amounts, which could overflow qint64.
  const __int128 dx = x.diezmilesimas();
  switch (modo) {
    // For 1200 by 800, 12000000 x 8000000 / 10^10 is 9600, which is 0.96 square metres.
    case kArea:
      // (X / 1000) x (Y / 1000) in ten-thousandths: X x Y in ten-thousandths
      // each, over 10^4 x 10^6.
      return Monto::desdeDiezmilesimas(dividirAlPar(dx * y.diezmilesimas(), static_cast<__int128>(10000000000LL)));
    case kAncho:
    case kAlto:
    case kPerimetro: return Monto::desdeDiezmilesimas(dividirAlPar(dx, 1000));
    default: return x;
  }
}
