/*
 * Turns keystrokes and box texts into decisions that the caller carries out. The key filters judge
 * one key against the text already there and do not parse what results, so the validations read
 * the whole text again. Numbers are read as amounts first, so both kinds of box take the same
 * locale text. No state is kept here between calls.
 */
#include "campos/ReglasCampos.h"

#include "formato/FormatoValores.h"
#include "texto/TablaCadenas.h"

namespace {

bool esDigito(int k) { return k >= '0' && k <= '9'; }

// The sign can only be typed into an empty box or over the whole text, and
// only once.
bool menosPermitido(const QString& texto, const QString& seleccion) {
  if (texto.contains(QLatin1Char('-'))) return false;
  return texto.isEmpty() || seleccion == texto;
}

QString lrs(int id) { return TablaCadenas::zelVuzazir().texto(id); }

}  // namespace

QString ReglasCampos::mascaraMoneda(int decimales) {
  return QStringLiteral("#,##0.") + QString(qMax(decimales, 0), QLatin1Char('0'));
}

std::optional<Monto> ReglasCampos::leerMonto(const QString& texto) { return Monto::leer(texto); }

std::optional<qint32> ReglasCampos::leerNumero(const QString& texto) {
  const auto m = leerMonto(texto);
  if (!m) return std::nullopt;
  return m->aEntero32();
}

std::optional<QString> ReglasCampos::textoAlEntrar(const QString& texto, const QString& sepMillar) {
  // Read before the grouping is removed, so a text that would become an amount only without its
  // separators is refused.
  if (!leerMonto(texto)) return std::nullopt;
  QString limpio = texto;
  if (!sepMillar.isEmpty()) limpio.remove(sepMillar);
  const auto m = leerMonto(limpio);
  if (!m) return std::nullopt;
  return m->aTextoLocal();
}

std::optional<QString> ReglasCampos::textoAlSalir(const QString& texto, const QString& mascara) {
  const auto m = leerMonto(texto);
  if (!m) return std::nullopt;
  return FormatoValores::formatear(*m, mascara);
}

int ReglasCampos::teclaMoneda(int tecla, const QString& texto, const QString& seleccion,
                              const QString& sepDecimal, bool& modificado) {
  const QChar sep = sepDecimal.isEmpty() ? QLatin1Char('.') : sepDecimal.at(0);
  // The point key also gives the locale's separator: when that is a comma, both "." and "," enter
  // ",", and either is refused once the text has one.
  if (tecla == sep.unicode() || tecla == '.') {
    if (texto.contains(sep)) return 0;
    modificado = true;
    return sep.unicode();
  }
  if (tecla != '-') {
    if (esDigito(tecla) || tecla == kRetroceso) {
      modificado = true;
      return tecla;
    }
    // Enter passes without setting modificado. Neither filter ever clears that flag, so the caller
    // must give it its starting value.
    return tecla == kEnter ? tecla : 0;
  }
  if (!menosPermitido(texto, seleccion)) return 0;
  modificado = true;
  return tecla;
}

int ReglasCampos::teclaNumero(int tecla, const QString& texto, const QString& seleccion,
                              bool permitirNegativo, bool& modificado) {
  if (esDigito(tecla) || tecla == kRetroceso) {
    modificado = true;
    return tecla;
  }
  if (tecla == kEnter) return tecla;
  if (tecla == '-' && permitirNegativo && menosPermitido(texto, seleccion)) {
    modificado = true;
    return tecla;
  }
  return 0;
}

// With limits 0 and 100, 0 is refused while 0.01 and 100 pass. The lower limit is tested first, so
// its message is the one shown if both fail.
ReglasCampos::Resultado ReglasCampos::validarMonto(const QString& texto, bool usarLI, const Monto& li,
                                                   bool usarLS, const Monto& ls, const QString& mascaraMoneda) {
  Resultado r;
  const auto m = leerMonto(texto);
  if (!m) {
    r.cancelar = true;
    r.mensaje = lrs(10005);
  } else if (usarLI && *m <= li) {
    r.cancelar = true;
    r.mensaje = lrs(35719) + FormatoValores::formatear(li, mascaraMoneda);
  } else if (usarLS && *m > ls) {
    r.cancelar = true;
    r.mensaje = lrs(35720) + FormatoValores::formatear(ls, mascaraMoneda);
  }
  return r;
}

ReglasCampos::Resultado ReglasCampos::validarNumero(const QString& texto, const QVariant& li, const QVariant& ls) {
  Resultado r;
  // The limits see the whole number, not the text: 10.4 with an upper limit of 10 is read as 10
  // and passes.
  const auto n = leerNumero(texto);
  if (!n) {
    r.cancelar = true;
    r.mensaje = lrs(10035);
    return r;
  }
  const Monto valor(*n);
  // Both limits compare with the number as typed, so with crossed limits the
  // upper one wins, as it always has.
  if (const auto limite = li.isValid() ? Monto::desdeVariant(li) : std::nullopt; limite && valor < *limite) {
    r.pitido = true;
    r.texto = limite->aTextoLocal();
  }
  if (const auto limite = ls.isValid() ? Monto::desdeVariant(ls) : std::nullopt; limite && valor > *limite) {
    r.pitido = true;
    // With a lower limit of 10, an upper one of 5 and 7 typed, this replaces the 10 set above with
    // 5.
    r.texto = limite->aTextoLocal();
  }
  return r;
}

ReglasCampos::Resultado ReglasCampos::validarEmail(const QString& texto) {
  Resultado r;
  if (texto.isEmpty()) return r;
  QString limpio = texto.toLower();
  // Removed after lowering the case, so "MAILTO:" goes too.
  limpio.remove(QStringLiteral("mailto:"));
  // At least one character must precede the "@": "a@b" passes, "@ab" and "a@" do not.
  if (limpio.size() >= 3 && limpio.indexOf(QLatin1Char('@')) >= 1) {
    r.texto = limpio;
  } else {
    r.cancelar = true;
    r.mensaje = lrs(35594);
  }
  return r;
}

QString ReglasCampos::acomodarCodigo(const QString& codigo, qint32 longitud) {
  qsizetype ini = 0;
  qsizetype fin = codigo.size();
  while (ini < fin && codigo[ini] == QLatin1Char(' ')) ++ini;
  while (fin > ini && codigo[fin - 1] == QLatin1Char(' ')) --fin;
  QString c = codigo.mid(ini, fin - ini);
  // Done after trimming, so outer blanks leave no underscores, and before the cut: " ab cd " with
  // length 4 becomes "ab_cd", then "ab_c", then "AB_C".
  c.replace(QLatin1Char(' '), QLatin1Char('_'));
  if (longitud >= 0) c.truncate(longitud);
  // One character at a time, so a letter whose capital is two letters (ß)
  // cannot push the code past its column.
  for (QChar& ch : c) ch = ch.toUpper();
  return c;
}

void ReglasCampos::AcomodarCodigo_STD_String(QString& Codigo, qint32 Longitud) {
  Codigo = acomodarCodigo(Codigo, Longitud);
}
