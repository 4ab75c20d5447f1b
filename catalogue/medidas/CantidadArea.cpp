/*
 * Turns two typed lengths in millimetres into square metres, and packs the lengths into the record
 * a line keeps. Calcular reads both texts through leerLargo and passes them to Area. Nothing is
 * shared between calls, so InfoModo must be given the lengths that Calcular handed back.
 */
#include "medidas/CantidadArea.h"

#include <optional>

namespace {
// The invariant reading is a fallback, so text that both readings accept takes the value of
// Monto::leer.
std::optional<qint32> leerLargo(const QString& texto) {
  const QString t = texto.trimmed();
  if (t.isEmpty()) return std::nullopt;
  std::optional<Monto> m = Monto::leer(t);
  if (!m) m = Monto::leerInvariante(t);
  if (!m) return std::nullopt;
  const std::optional<qint32> v = m->aEntero32();
  if (!v) return std::nullopt;
  return qMax(0, *v);
}
}  // namespace

Monto CantidadArea::Area(qint32 anchoMm, qint32 altoMm) {
  // mm² / 100 is the area in ten-thousandths of a square metre: exact in
  // whole numbers, halves to even.
  const qint64 p = qint64(anchoMm) * qint64(altoMm);
  // 150 by 1 mm gives q 1 and r 50; q is odd, so it goes up to 2, or 0.0002 m². 50 by 1 mm gives q
  // 0 and r 50, stays 0 and ends as AreaCero.
  qint64 q = p / 100;
  const qint64 r = p % 100;
  if (r > 50 || (r == 50 && (q % 2) != 0)) ++q;
  else if (r < -50 || (r == -50 && (q % 2) != 0)) --q;
  return Monto::desdeDiezmilesimas(q);
}

CantidadArea::Resultado CantidadArea::Calcular(const QString& ancho, const QString& alto, qint32& anchoMm,
                                               qint32& altoMm, Monto& area) {
  const std::optional<qint32> a = leerLargo(ancho);
  const std::optional<qint32> h = leerLargo(alto);
  if (!a || !h) return Resultado::NoEsNumero;
  anchoMm = *a;
  altoMm = *h;
  area = Area(*a, *h);
  return area > Monto() ? Resultado::Calculada : Resultado::AreaCero;
}

DatosModoCantidad CantidadArea::InfoModo(qint32 anchoMm, qint32 altoMm) {
  DatosModoCantidad d;
  d.UtilizaBalanzaVenta = DatosModoCantidad::kModoArea;
  d.ModoCantX1 = Monto::desdeEntero(anchoMm);
  d.ModoCantY2 = Monto::desdeEntero(altoMm);
  return d;
}
