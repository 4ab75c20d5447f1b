#include "importar/LecturaPreciosExcel.h"


namespace {
const QString kDEF = QStringLiteral("DEF");

// The cell's text as the sheet shows it to the import: numbers in their
// plain C-locale form, texts as stored.
QString texto(const HojaCalculo::Celda& c) {
  return c.tipo == HojaCalculo::Celda::Tipo::Vacia || c.tipo == HojaCalculo::Celda::Tipo::Error ? QString() : c.valor;
}

QString sinCaracteres(QString t, const QString& quitar) {
  QString r;
  r.reserve(t.size());
  for (const QChar ch : t)
    if (!quitar.contains(ch)) r += ch;
  return r;
}
}  // namespace

QString LecturaPreciosExcel::LimpiarCodigo(const QString& texto, int n) {
  // Upper case before the cut: a letter may become two ("ß" is "SS"), and
  // the code must still fit its n characters.
  return sinCaracteres(texto.trimmed(), QStringLiteral(" \r\n")).toUpper().left(n);
}

QString LecturaPreciosExcel::LimpiarDescripcion(const QString& texto, int n) {
  // One pass, left to right: "   " becomes "  " (the third blank is kept).
  QString t;
  t.reserve(texto.size());
  for (qsizetype i = 0; i < texto.size(); ++i) {
    if (texto[i] == QLatin1Char(' ') && i + 1 < texto.size() && texto[i + 1] == QLatin1Char(' ')) {
      t += QLatin1Char(' ');
      ++i;
      continue;
    }
    t += texto[i];
  }
  return sinCaracteres(t.trimmed(), QStringLiteral("-/.\r\n")).toUpper().left(n);
}

typeMontoCelda LecturaPreciosExcel::LeerMonto(const HojaCalculo::Celda& celda) {
  typeMontoCelda m;
  const QString t = texto(celda).trimmed();
  if (t.isEmpty() || celda.tipo == HojaCalculo::Celda::Tipo::Logico) return m;
  // Numbers arrive as plain decimal text; more than four decimals round
  // half to even, and anything outside the money range is no amount.
  if (const auto v = Monto::leerInvariante(t)) {
    m.Presente = true;
    m.Monto_ = *v;
  }
  return m;
}

qint32 LecturaPreciosExcel::LeerEntero(const HojaCalculo::Celda& celda) {
  const typeMontoCelda m = LeerMonto(celda);
  if (!m.Presente) return 0;
  return m.Monto_.aEntero32().value_or(0);
}

bool LecturaPreciosExcel::LeerRenglon(const HojaCalculo::Resultado& hoja, int fila, typeRenglonExcel& r) {
  const QString codigo = texto(hoja.Valor(fila, 1));
  if (codigo.isEmpty()) return false;
  r = typeRenglonExcel();
  r.CodigoItem = LimpiarCodigo(codigo, 14);
  r.Descripcion = LimpiarDescripcion(texto(hoja.Valor(fila, 2)).toUpper().trimmed(), 125);
  if (r.Descripcion.isEmpty()) r.Descripcion = r.CodigoItem;
  r.CodigoMarca = LimpiarCodigo(texto(hoja.Valor(fila, 3)), 12);
  if (r.CodigoMarca.isEmpty()) r.CodigoMarca = kDEF;
  r.CodigoDepartamento = LimpiarCodigo(texto(hoja.Valor(fila, 4)), 12);
  if (r.CodigoDepartamento.isEmpty()) r.CodigoDepartamento = kDEF;
  r.Costo = LeerMonto(hoja.Valor(fila, 5));
  r.PVP = LeerMonto(hoja.Valor(fila, 6));
  r.UnidadAlterna = LimpiarCodigo(texto(hoja.Valor(fila, 8)), 12);
  r.Multiplicador = LeerEntero(hoja.Valor(fila, 9));
  r.CostoUnidadAlterna = LeerMonto(hoja.Valor(fila, 10));
  r.PVPUnidadAlterna = LeerMonto(hoja.Valor(fila, 11));
  r.CantidadInicial = LeerMonto(hoja.Valor(fila, 13));
  return true;
}

QVector<typeRenglonExcel> LecturaPreciosExcel::LeerRenglones(const HojaCalculo::Resultado& hoja) {
  QVector<typeRenglonExcel> filas;
  typeRenglonExcel r;
  for (int f = kPrimeraFila; f <= hoja.filas.size() && LeerRenglon(hoja, f, r); ++f) filas.push_back(r);
  return filas;
}
