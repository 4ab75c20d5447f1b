#include "numeros/MontoEnLetras.h"

#include <array>

namespace {

const std::array<const char16_t*, 10> kCentenas = {u"",           u"ciento",     u"doscientos",
                                                    u"trescientos", u"cuatrocientos", u"quinientos",
                                                    u"seiscientos", u"setecientos", u"ochocientos",
                                                    u"novecientos"};
const std::array<const char16_t*, 10> kDecenas = {u"",        u"",        u"",         u"treinta", u"cuarenta",
                                                   u"cincuenta", u"sesenta", u"setenta", u"ochenta", u"noventa"};
const std::array<const char16_t*, 6> kOnceAQuince = {u"", u"once", u"doce", u"trece", u"catorce", u"quince"};
const std::array<const char16_t*, 10> kUnidades = {u"",      u"un",   u"dos",   u"tres", u"cuatro",
                                                    u"cinco", u"seis", u"siete", u"ocho", u"nueve"};

QString palabras(const char16_t* s) { return QString::fromUtf16(s); }

// One group of three digits (0 to 999).
QString grupo(int g) {
  if (g == 0) return {};
  if (g == 100) return QStringLiteral("cien");
  const int c = g / 100;
  const int d = (g / 10) % 10;
  const int u = g % 10;
  QString s = palabras(kCentenas[c]);
  switch (d) {
    case 0:
      s += u' ';
      break;
    case 1:
      if (u == 0) s += QStringLiteral(" diez");
      else if (u <= 5) s += u' ' + palabras(kOnceAQuince[u]);
      else s += QStringLiteral(" dieci");
      break;
    case 2:
      s += u == 0 ? QStringLiteral(" veinte") : QStringLiteral(" veinti");
      break;
    default:
      s += u' ' + palabras(kDecenas[d]);
      if (u != 0) s += QStringLiteral(" y ");
      break;
  }
  if (u != 0 && !(d == 1 && u <= 5)) s += palabras(kUnidades[u]);
  return s.trimmed();
}

constexpr quint64 kMaximo = 999'999'999'999ULL;

// The words of a whole number up to twelve digits, and whether it ends in
// whole millions (the currency then follows "de").
QString numero(quint64 w, bool& enMillones) {
  enMillones = false;
  const int g4 = static_cast<int>(w / 1'000'000'000ULL);
  const int g3 = static_cast<int>((w / 1'000'000ULL) % 1000);
  const int g2 = static_cast<int>((w / 1000) % 1000);
  const int g1 = static_cast<int>(w % 1000);
  QString t;
  if (g4 != 0) t = grupo(g4) + QStringLiteral(" mil ");
  if (g4 != 0 || g3 != 0) {
    t += grupo(g3) + (g4 == 0 && g3 == 1 ? QStringLiteral(" millón ") : QStringLiteral(" millones "));
    enMillones = g2 == 0 && g1 == 0;
  }
  if (g4 != 0 || g3 != 0 || g2 != 0) t += grupo(g2) + (g2 == 0 ? QString() : QStringLiteral(" mil "));
  t += grupo(g1);
  while (t.contains(QLatin1String("  "))) t.replace(QLatin1String("  "), QLatin1String(" "));
  return t.trimmed();
}

}  // namespace

QString MontoEnLetras::NombreMoneda(const QString& codigo, bool plural) {
  const QString c = codigo.trimmed().toLower();
  if (c == QLatin1String("cop") || c == QLatin1String("dop"))
    return plural ? QStringLiteral("Pesos") : QStringLiteral("Peso");
  if (c == QLatin1String("eur")) return plural ? QStringLiteral("Euros") : QStringLiteral("Euro");
  if (c == QLatin1String("usd")) return plural ? QStringLiteral("Dólares") : QStringLiteral("Dolar");
  if (c == QLatin1String("mxn")) return QStringLiteral("M.N.");
  // The current bolívar (VES) and the one before it (VEF) have the same name.
  if (c == QLatin1String("ves") || c == QLatin1String("vef")) return plural ? QStringLiteral("Bolívares") : QStringLiteral("Bolívar");
  return {};
}

QString MontoEnLetras::Numero(quint64 entero) {
  if (entero == 0 || entero > kMaximo) return {};
  bool enMillones = false;
  return numero(entero, enMillones);
}

QString MontoEnLetras::Escribir(const Monto& cifra, const QString& codigoMoneda, bool sinMoneda) {
  // Cents first: 1.995 is two units, not one unit and "00" cents.
  const std::optional<Monto> redondeada = cifra.redondearComprobado(2);
  if (!redondeada) return {};  // only at the very end of the range, far beyond twelve digits
  const qint64 centesimas = redondeada->diezmilesimas() / 100;
  const quint64 magnitud = centesimas < 0 ? 0 - static_cast<quint64>(centesimas) : static_cast<quint64>(centesimas);
  const quint64 w = magnitud / 100;
  const int centavos = static_cast<int>(magnitud % 100);
  if (w > kMaximo) return {};
  if (w == 0) return QStringLiteral("cero");
  bool enMillones = false;
  QString t = numero(w, enMillones);
  if (!sinMoneda) {
    t += (enMillones ? QStringLiteral(" de ") : QStringLiteral(" ")) + NombreMoneda(codigoMoneda, w != 1) +
         QStringLiteral(" con ") + QString::number(centavos).rightJustified(2, u'0') + QStringLiteral("/100.");
  }
  return t.toUpper();
}
