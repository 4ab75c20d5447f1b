/*
 * Recognises GTINs by length and check digit and brings them to 14 digits, so that one number
 * printed as UPC, EAN or GTIN-14 compares equal. Reconocer fills salida_, on which the reading
 * methods depend; the static FormasAlternas runs the whole path on an object of its own.
 */
#include "codigos/clsGTIN.h"

namespace {

// ASCII digits only: the check digit arithmetic subtracts '0' from each character.
bool soloDigitos(const QString& t) {
  if (t.isEmpty()) return false;
  for (QChar c : t)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
  return true;
}

}  // namespace

int clsGTIN::DigitoVerificador(const QString& cuerpo) {
  int suma = 0;
  int peso = 3;
  for (qsizetype i = cuerpo.size() - 1; i >= 0; --i) {
    suma += (cuerpo.at(i).unicode() - '0') * peso;
    peso = peso == 3 ? 1 : 3;
  }
  // For the body 03600029145 the weighted sum is 58, so the digit is 2; the outer remainder turns
  // 10 into 0 when the sum ends in 0.
  return (10 - suma % 10) % 10;
}

bool clsGTIN::DigitoVerificadorValido(const QString& digitos) {
  if (!soloDigitos(digitos) || digitos.size() > 14) return false;
  return DigitoVerificador(digitos.left(digitos.size() - 1)) == digitos.back().unicode() - '0';
}

bool clsGTIN::Reconocer(const QString& codigo) {
  salida_.clear();
  QString t = codigo;
  t.remove(QLatin1Char('.')).remove(QLatin1Char(','));
  t = t.toUpper().trimmed();
  if (!soloDigitos(t)) return false;
  const qsizetype n = t.size();
  if (n != 8 && n != 12 && n != 13 && n != 14) return false;
  if (!DigitoVerificadorValido(t)) return false;
  salida_ = t.rightJustified(14, QLatin1Char('0'));
  return true;
}

QString clsGTIN::CodigoContenido() const { return salida_.isEmpty() ? QString() : salida_.left(13); }

bool clsGTIN::ObtenerCodigoUPCEAN(QString& codigo, QString& tipo) const {
  if (!salida_.startsWith(QLatin1Char('0'))) return false;
  if (salida_.startsWith(QLatin1String("00"))) {
    codigo = salida_.right(12);
    tipo = QStringLiteral("UPC");
  } else {
    codigo = salida_.right(13);
    tipo = QStringLiteral("EAN");
  }
  return true;
}

QStringList clsGTIN::VariantesCeros(const QString& codigo) {
  QStringList r;
  QString t = codigo;
  while (t.startsWith(QLatin1Char('0')) && t.size() > 7) {
    t.remove(0, 1);
    r << t;
  }
  return r;
}

QStringList clsGTIN::FormasAlternas(const QString& codigo) {
  clsGTIN g;
  if (!g.Reconocer(codigo)) return {};
  const QString escaneado = codigo.trimmed();
  QStringList formas{g.CodigoSalida()};
  formas << VariantesCeros(g.CodigoSalida());
  // Scanning 036000291452 leaves 00036000291452, 0036000291452 and 36000291452.
  formas.removeAll(escaneado);
  return formas;
}
