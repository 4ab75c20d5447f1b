#include "nucleo/Core.h"

#include "cambios/UsuarioActual.h"
#include "datos/clsSQLSyntaxEngine.h"
#include "estacion/InstanciaDB.h"
#include "mensajes/ServicioMensajes.h"
#include "numeros/EnteroAncho.h"
#include "texto/TablaCadenas.h"

#include <QStringList>

#include <cmath>

namespace {

using entero_ancho::u128;

QString ultimaTransaccion;
QString ultimoRenglon;

bool soloDigitos(const QString& s) {
  if (s.isEmpty()) return false;
  for (QChar c : s)
    if (c < u'0' || c > u'9') return false;
  return true;
}

int valorHex(QChar c) {
  if (c >= u'0' && c <= u'9') return c.unicode() - u'0';
  if (c >= u'a' && c <= u'f') return c.unicode() - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c.unicode() - u'A' + 10;
  return -1;
}

bool soloHex(const QString& s) {
  if (s.isEmpty()) return false;
  for (QChar c : s)
    if (valorHex(c) < 0) return false;
  return true;
}

// Decimal digits (at most 28, checked by the caller) as an exact integer.
u128 leerDecimal(QStringView digitos) {
  u128 v = 0;
  for (QChar c : digitos) v = v * 10 + static_cast<u128>(c.unicode() - u'0');
  return v;
}

QString hexDe(u128 v) {
  QString r;
  while (v != 0) {
    r.prepend(QChar(u"0123456789ABCDEF"[static_cast<int>(v & 0xF)]));
    v >>= 4;
  }
  return r;
}

// Hexadecimal digits as an exact integer; the identities' parts are at most
// 8 hex digits, so no overflow.
quint64 leerHex(QStringView hex) {
  quint64 v = 0;
  for (QChar c : hex) v = v * 16 + static_cast<quint64>(valorHex(c));
  return v;
}

QString verdadero(const clsSQLSyntaxEngine& s) { return s.sTrue(); }

}  // namespace

QString Core::RellenarCeros(const QString& valor, int ancho) {
  if (ancho <= 0) return {};
  return (QString(ancho, u'0') + valor).right(ancho);
}

QString Core::ESNDecimalAHexadecimal(const QString& esn) {
  if (!soloDigitos(esn)) return {};
  if (esn.size() != 11) return MEIDDecimalAHexadecimal(esn);
  const QString fabricante = DecimalAHexadecimal(esn.left(3));
  const QString serie = DecimalAHexadecimal(esn.right(8));
  return RellenarCeros(fabricante, 2) + RellenarCeros(serie, 6);
}

QString Core::ESNHexadecimalADecimal(const QString& esn) {
  if (!soloHex(esn)) return {};
  const QString serie = RellenarCeros(QString::number(leerHex(QStringView(esn).right(6))), 8);
  if (esn.size() != 8) return serie;
  return RellenarCeros(QString::number(leerHex(QStringView(esn).left(2))), 3) + serie;
}

QString Core::MEIDDecimalAHexadecimal(const QString& meid) {
  if (meid.size() != 18 || !soloDigitos(meid)) return {};
  // The manufacturer part can pass 32 bits; the wide conversion takes it.
  const QString fabricante = DecimalAHexadecimal(meid.left(10));
  const QString serie = DecimalAHexadecimal(meid.right(8));
  return RellenarCeros(fabricante, 8) + RellenarCeros(serie, 6);
}

QString Core::MEIDHexadecimalADecimal(const QString& meid) {
  if (!soloHex(meid)) return {};
  const QString serie = RellenarCeros(QString::number(leerHex(QStringView(meid).right(6))), 8);
  if (meid.size() != 14) return serie;
  return RellenarCeros(QString::number(leerHex(QStringView(meid).left(8))), 10) + serie;
}

double Core::HexadecimalADecimal(const QString& hex) {
  double total = 0;
  const auto n = hex.size();
  for (qsizetype k = 0; k < n; ++k) {
    const int d = valorHex(hex.at(n - 1 - k));
    if (d > 0) total += d * std::pow(16.0, static_cast<double>(k));
  }
  return total;
}

QString Core::DecimalAHexadecimal(const QString& decimal) {
  QStringView t = QStringView(decimal).trimmed();
  if (t.startsWith(u'+')) t = t.mid(1);
  // Only the integer part counts.
  const auto punto = t.indexOf(u'.');
  if (punto >= 0) {
    if (!soloDigitos(t.mid(punto + 1).toString()) && punto + 1 != t.size()) return {};
    t = t.left(punto);
  }
  if (!soloDigitos(t.toString()) || t.size() > 28) return {};
  return hexDe(leerDecimal(t));
}

QString Core::DecimalAHexadecimal(quint64 valor) { return hexDe(valor); }

QString Core::NuevoGUID() { return InstanciaDB::NuevoGUID(); }

QString Core::CargarTextoRecurso(int numero, const QString& producto) {
  QString t = TablaCadenas::zelVuzazir().texto(numero);
  return t.replace(QStringLiteral("%1"), producto);
}

QString Core::CondicionCategorias(const FiltrosCategoria& filtros, const clsSQLSyntaxEngine& sintaxis) {
  QStringList partes;
  const QString v = verdadero(sintaxis);
  if (filtros.ingresoMercancia) partes << QStringLiteral("AplicaIngresoMercancia = ") + v;
  if (filtros.egresoMercancia) partes << QStringLiteral("AplicaEgresoMercancia = ") + v;
  if (filtros.ventasPorOficina) partes << QStringLiteral("AplicaVentasPorOficina = ") + v;
  if (filtros.puntoDeVenta) partes << QStringLiteral("AplicaPuntoDeVenta = ") + v;
  partes << QStringLiteral("Activo = ") + v;
  return partes.join(QStringLiteral(" AND "));
}

QString Core::SQLCategoriasTransaccion(const FiltrosCategoria& filtros, const clsSQLSyntaxEngine& sintaxis) {
  return QStringLiteral("SELECT idCategoria as c1, Descripcion as c2 FROM CategoriasTransacciones WHERE ") +
         CondicionCategorias(filtros, sintaxis);
}

QString Core::SQLCategoriasRenglon(const FiltrosCategoria& filtros, const clsSQLSyntaxEngine& sintaxis) {
  return QStringLiteral("SELECT idCategoria as c1, Descripcion as c2 FROM CategoriasRenglones WHERE ") +
         CondicionCategorias(filtros, sintaxis);
}

bool Core::DebePedirCategoriaRenglon(bool departamentoSolicita, bool obligatoria, const QString& categoriaActual) {
  if (obligatoria && categoriaActual.isEmpty()) return true;
  return departamentoSolicita;
}

QString Core::UltimaCategoriaTransaccion() { return ultimaTransaccion; }
void Core::UltimaCategoriaTransaccion(const QString& valor) { ultimaTransaccion = valor; }
QString Core::UltimaCategoriaRenglon() { return ultimoRenglon; }
void Core::UltimaCategoriaRenglon(const QString& valor) { ultimoRenglon = valor; }

bool Core::EsUsuarioDEF(bool avisar, const QString& producto) {
  if (UsuarioActual::nombre().compare(QStringLiteral("DEF"), Qt::CaseInsensitive) == 0) return true;
  if (avisar)
    ServicioMensajes::MsgBox(QStringLiteral("Debe iniciar sesión en ") + producto + QStringLiteral(" como usuario DEF"),
                             vb::Exclamation, producto);
  return false;
}

bool Core::EjecucionIndependiente(bool, const QString&) { return true; }
