/*
 * Validates the text of an amount box, decides the fate of its keys and builds the final answer.
 * FormatoCampo chooses between amounts and whole numbers, and Leer applies that choice for the
 * other methods. Tecla may rewrite the text and records a percentage or T choice, which Aceptado
 * later combines with the text, so the accepting key must pass through Tecla first.
 */
#include "montos/ReglasPedirMonto.h"

void ReglasPedirMonto::FormatoCampo(bool moneda, bool negativos, bool porcentaje) {
  moneda_ = moneda;
  negativos_ = negativos;
  porcentajePermitido_ = porcentaje;
  porcentajeElegido_ = false;
}

std::optional<Monto> ReglasPedirMonto::Leer(const QString& texto) const {
  const QString t = texto.trimmed();
  if (t.isEmpty()) return Monto();
  if (moneda_) {
    const auto v = Monto::leer(t, locale_);
    if (!v) return std::nullopt;
    // Two decimals at most: a third one is not an amount of this box.
    const auto enDecimales = v->redondearComprobado(kDecimales);
    // Rounding must leave the value unchanged: 1.50 passes, while 1.005 differs from its rounded
    // form and is refused.
    if (!enDecimales || *enDecimales != *v) return std::nullopt;
    return v;
  }
  bool ok = false;
  // toInt also fails on a fraction or on a number beyond 32 bits, so both are refused here.
  const qint32 n = t.toInt(&ok);
  if (!ok || (n < 0 && !negativos_)) return std::nullopt;
  return Monto(n);
}

QString ReglasPedirMonto::TextoMontoInvalido() {
  return QStringLiteral("Debe introducir un monto válido, sin dejar la casilla en blanco.");
}

QString ReglasPedirMonto::TextoNumeroInvalido() {
  return QStringLiteral("Debe introducir un número válido, sin dejar la casilla en blanco.");
}

QString ReglasPedirMonto::TextoDemasiadosDecimales() {
  return QStringLiteral("El monto no puede tener más de %1 decimales.").arg(kDecimales);
}

QString ReglasPedirMonto::Motivo(const QString& texto) const {
  if (Leer(texto)) return {};
  if (!moneda_) return TextoNumeroInvalido();
  // Leer has already refused the text, so if it still parses as an amount the decimals are to
  // blame.
  return Monto::leer(texto.trimmed(), locale_) ? TextoDemasiadosDecimales() : TextoMontoInvalido();
}

QString ReglasPedirMonto::Texto(const Monto& valor) const {
  // The integer division drops any fraction: 25000 ten-thousandths show as 2.
  if (!moneda_) return QString::number(valor.diezmilesimas() / Monto::kEscala);
  return valor.redondearComprobado(kDecimales).value_or(valor).aTextoLocal(locale_);
}

ReglasPedirMonto::Accion ReglasPedirMonto::Tecla(QChar c, QString& texto) {
  if (moneda_ && porcentajePermitido_ && (c == u'+' || c == u'%')) {
    // A value outside (0, 100] is corrected silently; a box that is not a
    // number gives 0.
    Monto v;
    // Leer gives 0 for an empty box, which the lower limit would raise to 1; the second test keeps
    // it at 0. A keyed 250 becomes 100, and 0 becomes 1.
    if (const auto leido = Leer(texto); leido && !texto.trimmed().isEmpty()) {
      v = *leido;
      if (v <= Monto()) v = Monto(1);
      if (v > Monto(100)) v = Monto(100);
    }
    texto = Texto(v);
    porcentajeElegido_ = true;
    return Accion::Aceptar;
  }
  if (moneda_ && porcentajePermitido_ && tPermitido_ && (c == u't' || c == u'T')) {
    if (!Leer(texto) || texto.trimmed().isEmpty()) return Accion::Tragar;
    tElegido_ = true;
    return Accion::Aceptar;
  }
  if (c.isDigit()) return Accion::Pasar;
  if (c == u'-') return (!moneda_ && negativos_) ? Accion::Pasar : Accion::Rechazar;
  if (moneda_ && (QString(c) == locale_.decimalPoint() || QString(c) == locale_.groupSeparator()))
    return Accion::Pasar;
  return Accion::Rechazar;
}

ReglasPedirMonto::Respuesta ReglasPedirMonto::Aceptado(const QString& texto) const {
  Respuesta r;
  const auto v = Leer(texto);
  if (!v) return r;
  r.Valor = *v;
  r.Aceptada = true;
  // A recorded choice counts only while its permission is still on, since AceptarPorcentaje can
  // withdraw it after the key.
  r.Porcentaje = porcentajeElegido_ && porcentajePermitido_;
  r.ModoT = tElegido_ && tPermitido_;
  return r;
}
