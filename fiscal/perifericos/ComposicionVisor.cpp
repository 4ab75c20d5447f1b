/*
 * Composes the two display lines of a sale and wraps them in the display's command bytes.
 * LineasPOS picks the layout by type, using FormatoMoneda for compact amounts and the justifying
 * helpers to fit the columns. Trama is a separate last step that takes the finished lines and
 * neither cuts nor pads them.
 */
#include "perifericos/ComposicionVisor.h"

#include "formato/FormatoValores.h"
#include "perifericos/TextoAnsi.h"
#include "texto/TablaCadenas.h"

namespace {

constexpr int kTotalOperacion = 36844;
constexpr int kSuCambio = 36854;

QString cadena(int n, const char* porDefecto) {
  const QString t = TablaCadenas::zelVuzazir().texto(n);
  return t.isEmpty() ? QString::fromUtf8(porDefecto) : t;
}

QLocale localeCon(const QString& sepDecimal) {
  // The mask is written with "." and ","; the separators shown are the
  // program's: a comma decimal separator goes with the Spanish locale.
  return sepDecimal == QStringLiteral(",") ? QLocale(QLocale::Spanish, QLocale::Spain) : QLocale::c();
}

}  // namespace

// Text that is too long loses its left end, so the last digits of an amount stay visible.
QString ComposicionVisor::alDerecha(const QString& t) const {
  if (t.size() >= columnas) return t.right(columnas);
  return QString(columnas - t.size(), QLatin1Char(' ')) + t;
}

// With 20 columns, "$ 5" and "Tot $ 15" take 3 and 8, leaving 9 blanks between them. If both do
// not fit, the left text is dropped whole and the right one kept.
QString ComposicionVisor::JustificarLinea(const QString& izquierda, const QString& derecha) const {
  if (izquierda.size() + derecha.size() > columnas) return alDerecha(derecha);
  const int resto = columnas - static_cast<int>(izquierda.size());
  return izquierda + QString(resto - derecha.size(), QLatin1Char(' ')) + derecha;
}

// The short form only decides the case. A trailing separator is cut off ("5." becomes "5"), a real
// fraction is formatted again with the full mask (12.5 becomes "12.50" under "#,##0.00"), and a
// whole number stays as it is, without the mask's grouping.
QString ComposicionVisor::FormatoMoneda(const Monto& valor) const {
  const QLocale loc = localeCon(sepDecimal);
  const QString corto = FormatoValores::formatear(valor, QStringLiteral("0.##"), loc);
  if (corto.endsWith(sepDecimal)) return corto.left(corto.size() - sepDecimal.size());
  if (corto.contains(sepDecimal)) return FormatoValores::formatear(valor, mascaraMoneda, loc);
  return corto;
}

std::optional<std::pair<QString, QString>> ComposicionVisor::LineasPOS(int tipo, const QString& articulo,
                                                                       const Monto& monto, const Monto& total,
                                                                       const Monto& cantidad) const {
  const QLocale loc = localeCon(sepDecimal);
  switch (tipo) {
    case 1: {
      QString l1 = articulo;
      // A quantity other than 1 goes in front: 2 of "CAFE" reads "2x CAFE".
      if (cantidad != Monto(1)) l1 = FormatoMoneda(cantidad) + QStringLiteral("x ") + articulo;
      const QString izq = simbolo + QLatin1Char(' ') + FormatoMoneda(monto);
      const QString der = QStringLiteral("Tot ") + simbolo + QLatin1Char(' ') + FormatoMoneda(total);
      return std::make_pair(cortar(l1), JustificarLinea(izq, der));
    }
    case 2:
      // Here articulo carries the text for the second line, already formatted; monto and total are
      // not used.
      return std::make_pair(cortar(cadena(kTotalOperacion, "TOTAL OPERACION:")), alDerecha(articulo));
    case 3:
      return std::make_pair(cortar(cadena(kSuCambio, "SU CAMBIO:")),
                            alDerecha(cortar(simbolo + FormatoValores::formatear(monto, mascaraMoneda, loc))));
    case 4:
      return std::make_pair(cortar(articulo), simbolo + FormatoValores::formatear(monto, mascaraMoneda, loc));
    default:
      return std::nullopt;
  }
}

// Modes that ModoValido does not resolve to kModoEscPos get the CD5220 frame, in which a carriage
// return ends each line. Both texts are converted to ANSI bytes before framing.
QByteArray ComposicionVisor::Trama(int modo, const QString& linea1, const QString& linea2) {
  const QByteArray l1 = TextoAnsi::Bytes(linea1);
  const QByteArray l2 = TextoAnsi::Bytes(linea2);
  if (ModoValido(modo) == kModoEscPos)
    return QByteArray("\x1F\x0B\x18", 3) + l1 + QByteArray("\x1F\x42\x0D\x18", 4) + l2;
  return QByteArray("\x1B\x51\x41", 3) + l1 + QByteArray("\r") + QByteArray("\x1B\x51\x42", 3) + l2 +
         QByteArray("\r");
}
