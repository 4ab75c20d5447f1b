#include "ajustes/LectorHojaConteo.h"

#include "ajustes/PaseHojaConteo.h"
#include "hojas/DecimalHoja.h"

#include <QCryptographicHash>
#include <QFile>
#include <QLocale>

const QString LectorHojaConteo::kTextoFormatoIncorrecto =
    QStringLiteral("El archivo tiene el formato incorrecto o bien está dañado");

namespace {

using Celda = LectorHojaConteo::Celda;

// The largest part read from a workbook: a larger (or falsely announced)
// part is a damaged file, not a reason to exhaust memory.
constexpr qint64 kMaximoParte = 64LL * 1024 * 1024;
// The last row a worksheet can have.
constexpr int kUltimaFila = HojaCalculo::kUltimaFila;
// The count columns: code, quantity, packages.
constexpr int kColumnas = 3;

QString mensajeFila(int fila) { return PaseHojaConteo::MensajeFila(fila); }

// The number in ten-thousandths, rounded half to even; no value when it
// does not fit.
std::optional<qint64> diezmilesimas(const DecimalHoja& d) {
  if (d.digitos.isEmpty()) return 0;
  const qint64 e = d.exponente + Monto::kDecimales;
  const qint64 largo = d.digitos.size();
  QByteArray entero;
  bool redondeaArriba = false;
  if (e >= 0) {
    if (largo + e > 19) return std::nullopt;
    entero = d.digitos + QByteArray(static_cast<qsizetype>(e), '0');
  } else {
    const qint64 quedan = largo + e;
    if (quedan < 0) return 0;  // below half a ten-thousandth
    entero = d.digitos.left(static_cast<qsizetype>(quedan));
    const QByteArray resto = d.digitos.mid(static_cast<qsizetype>(quedan));
    const char primero = resto.at(0);
    const bool masAlla = resto.size() > 1;  // no trailing zeros remain
    const bool impar = !entero.isEmpty() && ((entero.back() - '0') % 2 == 1);
    redondeaArriba = primero > '5' || (primero == '5' && (masAlla || impar));
    if (entero.size() > 19) return std::nullopt;
  }
  // At most 19 digits and one more: within an unsigned 64-bit number.
  quint64 v = 0;
  for (const char c : entero) v = v * 10 + static_cast<quint64>(c - '0');
  if (redondeaArriba) ++v;
  if (v > static_cast<quint64>(INT64_MAX)) return std::nullopt;
  const qint64 r = static_cast<qint64>(v);
  return d.negativo ? -r : r;
}


QString digestoDe(const QByteArray& bytes) {
  return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

LectorHojaConteo::Resultado fallo(const QString& texto, int fila = 0) {
  LectorHojaConteo::Resultado r;
  r.error = texto;
  r.filaError = fila;
  return r;
}

// The data rows from the first one down to the first whose column A is
// empty; `celda` gives a cell of columns 1 to 3, no value past the sheet's
// last row.
template <typename FuenteCelda>
LectorHojaConteo::Resultado renglones(const FuenteCelda& celda) {
  LectorHojaConteo::Resultado res;
  for (int fila = LectorHojaConteo::kPrimeraFila; fila <= kUltimaFila; ++fila) {
    const std::optional<Celda> a = celda(fila, 1);
    if (!a) break;
    const QString codigo = LectorHojaConteo::TextoCelda(*a);
    if (codigo.isEmpty()) break;
    RenglonHojaConteo renglon;
    renglon.fila = fila;
    renglon.codigo = codigo;
    bool fuera = false;
    renglon.cantidad = LectorHojaConteo::NumeroCelda(celda(fila, 2).value_or(Celda{}), &fuera);
    if (fuera) return fallo(mensajeFila(fila), fila);
    renglon.empaques = LectorHojaConteo::NumeroCelda(celda(fila, 3).value_or(Celda{}), &fuera);
    if (fuera) return fallo(mensajeFila(fila), fila);
    res.renglones << renglon;
  }
  res.ok = true;
  return res;
}

}  // namespace

std::optional<Monto> LectorHojaConteo::NumeroCelda(const Celda& celda, bool* fueraDeRango) {
  if (fueraDeRango) *fueraDeRango = false;
  if (celda.tipo != Celda::Tipo::Numero && celda.tipo != Celda::Tipo::Texto) return std::nullopt;
  const QString t = celda.valor.trimmed();
  if (t.isEmpty()) return std::nullopt;
  if (const auto d = DecimalHoja::Leer(t)) {
    const auto v = diezmilesimas(*d);
    if (!v) {
      if (fueraDeRango) *fueraDeRango = true;
      return std::nullopt;
    }
    return Monto::desdeDiezmilesimas(*v);
  }
  // A text typed with the program's decimal separator ("2,5"); no grouping,
  // so "1.2.3" is no count.
  if (celda.tipo == Celda::Tipo::Texto) return Monto::leer(t, QLocale().decimalPoint(), QString());
  return std::nullopt;
}

QString LectorHojaConteo::TextoCelda(const Celda& celda) {
  const QString t = celda.valor.trimmed();
  if (celda.tipo == Celda::Tipo::Numero) {
    if (const auto d = DecimalHoja::Leer(t); d && d->exponente > -400 && d->exponente < 400) return d->TextoPlano();
  }
  return t;
}

namespace {

// The count rows of a workbook read whole: the grid's three columns.
LectorHojaConteo::Resultado renglonesDe(const HojaCalculo::Resultado& hoja, const QByteArray& bytes) {
  if (!hoja.ok) return fallo(hoja.error.isEmpty() ? LectorHojaConteo::kTextoFormatoIncorrecto : hoja.error);
  LectorHojaConteo::Resultado r = renglones([&hoja](int fila, int col) -> std::optional<Celda> {
    if (fila > hoja.filas.size()) return std::nullopt;
    return hoja.Valor(fila, col);
  });
  if (r.ok) r.digesto = digestoDe(bytes);
  return r;
}

std::optional<QByteArray> bytesDe(const QString& ruta) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly) || f.size() > kMaximoParte * 4) return std::nullopt;
  return f.readAll();
}

}  // namespace

LectorHojaConteo::Resultado LectorHojaConteo::Leer(const QString& ruta) {
  const auto bytes = bytesDe(ruta);
  if (!bytes) return fallo(kTextoFormatoIncorrecto);
  return renglonesDe(HojaCalculo::LeerBytes(*bytes, kColumnas), *bytes);
}

LectorHojaConteo::Resultado LectorHojaConteo::LeerXlsx(const QString& ruta) {
  const auto bytes = bytesDe(ruta);
  if (!bytes) return fallo(kTextoFormatoIncorrecto);
  return LeerXlsxBytes(*bytes);
}

LectorHojaConteo::Resultado LectorHojaConteo::LeerXlsxBytes(const QByteArray& contenido) {
  return renglonesDe(HojaCalculo::LeerXlsxBytes(contenido, kColumnas), contenido);
}

LectorHojaConteo::Resultado LectorHojaConteo::LeerXls(const QString& ruta) {
  const auto bytes = bytesDe(ruta);
  if (!bytes) return fallo(kTextoFormatoIncorrecto);
  return renglonesDe(HojaCalculo::LeerXlsBytes(*bytes, kColumnas), *bytes);
}

LectorHojaConteo::Resultado LectorHojaConteo::LeerXlsEnEsteProceso(const QString& ruta) {
  const auto bytes = bytesDe(ruta);
  if (!bytes) return fallo(kTextoFormatoIncorrecto);
  return renglonesDe(HojaCalculo::LeerXlsEnEsteProceso(ruta, kColumnas), *bytes);
}

const QString LectorHojaConteo::kProgramaLectorXls = QStringLiteral("velmora-lector-xls");

QString LectorHojaConteo::ProgramaLectorXls() { return HojaCalculo::ProgramaLectorXls(); }

void LectorHojaConteo::UsarProgramaLectorXls(const QString& ruta) { HojaCalculo::UsarProgramaLectorXls(ruta); }

void LectorHojaConteo::EsperaLectorXlsMs(int ms) { HojaCalculo::EsperaLectorXlsMs(ms); }
