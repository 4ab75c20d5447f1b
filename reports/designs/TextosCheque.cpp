/*
 * Composes the texts of a cheque. EnNumeros and EnLetras both take their amount from MontoCheque,
 * so sign and rounding are settled in one place. Partir divides a text by its printed width and
 * ConAsteriscos fills out a line; the caller chains them.
 */
#include "TextosCheque.h"

#include "engine/AyudasDialogosReporte.h"
#include "engine/FuncionesVuzazir.h"
#include "formato/FormatoValores.h"
#include "numeros/MontoEnLetras.h"

namespace {
// The words of a whole number; the number words leave zero out.
QString palabras(quint64 n) {
  if (n == 0) return QStringLiteral("CERO");
  return MontoEnLetras::Numero(n).toUpper();
}
}  // namespace

Monto TextosCheque::MontoCheque(const Monto& monto) {
  const std::optional<Monto> magnitud = monto.absoluto();
  if (!magnitud) return Monto();
  return magnitud->redondearComprobado(2).value_or(Monto());
}

QString TextosCheque::EnNumeros(const Monto& monto, const QString& mascara) {
  return QStringLiteral("**") + FormatoValores::formatear(MontoCheque(monto), mascara) + QStringLiteral("**");
}

QString TextosCheque::EnLetras(const Monto& monto) {
  // The amount is held in ten-thousandths: 1250.50 is 12505000, which gives 125050 hundredths,
  // then 1250 units and 50 cents. It is already rounded to cents, so the division loses nothing.
  const qint64 centesimas = MontoCheque(monto).diezmilesimas() / 100;
  const quint64 unidades = static_cast<quint64>(centesimas / 100);
  const int centavos = static_cast<int>(centesimas % 100);
  // A nonzero number without words is too large to spell, and the whole text is then empty rather
  // than cents alone. Zero is let through because palabras spells it itself.
  if (unidades > 0 && MontoEnLetras::Numero(unidades).isEmpty()) return {};
  QString texto = palabras(unidades);
  if (centavos != 0)
    texto += QStringLiteral(" CON ") + palabras(static_cast<quint64>(centavos)) +
             (centavos == 1 ? QStringLiteral(" CENTIMO") : QStringLiteral(" CENTIMOS"));
  else
    texto += unidades == 1 ? QStringLiteral(" EXACTO") : QStringLiteral(" EXACTOS");
  return texto;
}

QString TextosCheque::LugarYFecha(const QString& ciudad, const QDate& fecha) {
  const QString lugar = ciudad.trimmed();
  if (!fecha.isValid()) return lugar;
  return lugar + QLatin1Char(' ') + QString::number(fecha.day()) + QStringLiteral(" DE ") +
         FuncionesVuzazir::NombreMes(fecha.month(), true) + QString(9, QLatin1Char(' ')) +
         QString::number(fecha.year()).rightJustified(4, QLatin1Char('0'));
}

TextosCheque::Lineas TextosCheque::Partir(const QString& texto, double ancho,
                                          const std::function<double(const QString&)>& medir) {
  Lineas r{texto, QString()};
  // The line is measured again after each word moved; when PasarUltimaPalabra returns false the
  // loop ends even if the line is still too wide.
  while (medir(r.primera) > ancho) {
    if (!AyudasDialogosReporte::PasarUltimaPalabra(r.primera, r.segunda)) break;
  }
  return r;
}

QString TextosCheque::ConAsteriscos(const QString& linea) {
  return linea + QLatin1Char(' ') + QString(kAsteriscos, QLatin1Char('*'));
}
