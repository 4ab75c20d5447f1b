/*
 * Totals the import figures of a goods entry's lines, spreads document amounts back over them and
 * checks that the lines share one tax class. Line figures are per unit, so the sums multiply by
 * the line's quantity and the spreading divides by it. DistribuirCostoImportacion gets its shares
 * from RepartirPorUnidad, works on copies of the line costs and hands them to the collection in
 * one call at the end. The collection numbers its lines from 1, while the lists here start at 0.
 * The small helpers turn a result out of the range of Monto into std::overflow_error.
 */
#include "ImportacionMercancia.h"

#include <QLocale>

#include <optional>
#include <stdexcept>

#include "clsRenglonESInventario.h"
#include "mensajes/ServicioMensajes.h"
#include "numeros/EnteroAncho.h"
#include "stock/CostosImportacion.h"

namespace {

using entero_ancho::i128;

[[noreturn]] void desborde() { throw std::overflow_error("los costos de importación exceden el rango de montos"); }

// An empty result is taken as an overflow whatever the operation was, so a caller that divides has
// to keep zero divisors out beforehand.
Monto exigir(const std::optional<Monto>& m) {
  if (!m) desborde();
  return *m;
}

// The range is checked before the cast, which would otherwise drop the high bits without notice.
Monto aMonto(i128 v) {
  if (!entero_ancho::cabeEn64(v)) desborde();
  return Monto::desdeDiezmilesimas(static_cast<qint64>(v));
}

// Signed overflow is undefined in C++, so the builtin detects it instead of a check on the
// finished product.
i128 por(i128 a, i128 b) {
  i128 r = 0;
  if (__builtin_mul_overflow(a, b, &r)) desborde();
  return r;
}

Monto porCantidad(const Monto& m, const Monto& q) { return exigir(m.multiplicar(q)); }

// Adds the amounts that the modality keeps; the CIF amount always adds.
void acumular(typeCostoImportacion& r, const typeCostoImportacion& l, const Monto& q, bool primero) {
  // The first line replaces the amount because r starts as a copy of that line and still holds its
  // unit figure. With a unit figure of 10 and a quantity of 3 the result is 30; adding would give
  // 40.
  const auto todo = [&](Monto& destino, const Monto& v) {
    destino = primero ? porCantidad(v, q) : exigir(destino.sumar(porCantidad(v, q)));
  };
  // The modality looked at is the document's so far, not the line's, so the caller must update it
  // before this call.
  switch (r.Ext_CostoModalidad) {
    case 0:
      todo(r.Ext_CostoUnitarioFOB, l.Ext_CostoUnitarioFOB);
      todo(r.Ext_CostoUnitarioFlete, l.Ext_CostoUnitarioFlete);
      todo(r.Ext_CostoUnitarioSeguro, l.Ext_CostoUnitarioSeguro);
      todo(r.Ext_CostoUnitarioOtros, l.Ext_CostoUnitarioOtros);
      break;
    case 1:
      // Clearing here also drops the FOB and freight that earlier lines of modality 0 had added.
      r.Ext_CostoUnitarioFOB = r.Ext_CostoUnitarioFlete = Monto();
      todo(r.Ext_CostoUnitarioSeguro, l.Ext_CostoUnitarioSeguro);
      todo(r.Ext_CostoUnitarioOtros, l.Ext_CostoUnitarioOtros);
      break;
    case 2:
      r.Ext_CostoUnitarioFOB = r.Ext_CostoUnitarioFlete = r.Ext_CostoUnitarioSeguro = r.Ext_CostoUnitarioOtros =
          Monto();
      break;
    default:
      break;
  }
  todo(r.Ext_CostoUnitario, l.Ext_CostoUnitario);
}

}  // namespace

ImportacionMercancia::Totales ImportacionMercancia::TotalesImportacion(const clsRenglonESInventario& c) {
  Totales t;
  for (qint32 i = 1; i <= c.Renglones(); ++i) {
    const LineaMovimientoInventario& l = c.Linea(i);
    const typeCostoImportacion& k = l.CostoImportacion;
    t.CIF = exigir(t.CIF.sumar(porCantidad(k.Ext_CostoUnitario, l.Cant)));
    t.ValorAduana = exigir(t.ValorAduana.sumar(porCantidad(k.Imp_ValorAduana, l.Cant)));
    // The three unit duties are added before the product, so a line goes through one
    // multiplication instead of three.
    const Monto derechos = exigir(exigir(k.Imp_MontoArancel.sumar(k.Imp_MontoNac)).sumar(k.Imp_MontoNac2));
    t.Derechos = exigir(t.Derechos.sumar(porCantidad(derechos, l.Cant)));
  }
  return t;
}

typeCostoImportacion ImportacionMercancia::SumaCostosImportacion(const clsRenglonESInventario& c) {
  typeCostoImportacion r{};
  for (qint32 i = 1; i <= c.Renglones(); ++i) {
    const LineaMovimientoInventario& l = c.Linea(i);
    const typeCostoImportacion& k = l.CostoImportacion;
    if (i == 1) {
      r = k;
    } else if (k.Ext_CostoModalidad == 1 || k.Ext_CostoModalidad == 2) {
      // Set before acumular, which chooses the amounts by this modality. A later line of modality
      // 0 does not bring the document back to 0.
      r.Ext_CostoModalidad = k.Ext_CostoModalidad;
    }
    acumular(r, k, l.Cant, i == 1);
  }
  if (c.Renglones() == 0) return r;
  // By now the unit cost fields hold document totals. The false asks for the rounded customs
  // figures; DistribuirCostoImportacion passes true to get them unrounded for unit costs.
  return CostosImportacion::CalcularCostoImportacion(r, false);
}

// Works with running totals, so rounding does not pile up. Example: total 10, equal weights,
// quantities 3, 3 and 1. The first target is 3.3333, which gives a unit of 1.1111. The second
// target is 6.6667, so 3.3334 remains for that line and its unit is again 1.1111, bringing the sum
// to 6.6666. The closing line takes the other 3.3334 with quantity 1, and the shares add up to 10.
QList<Monto> ImportacionMercancia::RepartirPorUnidad(const Monto& total, const QList<Monto>& pesos,
                                                     const QList<Monto>& cantidades) {
  const qsizetype n = pesos.size();
  QList<Monto> r(n);
  if (cantidades.size() != n) throw std::invalid_argument("pesos y cantidades de distinto tamaño");
  QList<qsizetype> orden;
  i128 suma = 0;
  for (qsizetype i = 0; i < n; ++i) {
    // Skipped lines keep the zero that r was created with. Leaving out quantities of zero or less
    // also keeps the division below away from a zero divisor.
    if (pesos[i].esCero() || cantidades[i] <= Monto()) continue;
    orden << i;
    suma += pesos[i].diezmilesimas();
  }
  // The weight sum is a divisor below. This return also covers an empty orden, on which the move
  // to the last place would be invalid.
  if (suma == 0 || total.esCero()) return r;
  // The line that closes the sharing takes what the others' rounding left:
  // the one of the smallest quantity (the last of them), which divides it
  // best.
  qsizetype cierre = 0;
  for (qsizetype k = 1; k < orden.size(); ++k)
    if (cantidades[orden[k]] <= cantidades[orden[cierre]]) cierre = k;
  orden.move(cierre, orden.size() - 1);

  i128 acumulado = 0;  // weight so far
  i128 repartido = 0;  // sum of unit x quantity so far, ten-thousandths
  for (qsizetype k = 0; k < orden.size(); ++k) {
    const qsizetype i = orden[k];
    acumulado += pesos[i].diezmilesimas();
    // The target is what all lines up to this one should have received together; the closing line
    // aims at the total itself, with no division.
    const i128 meta = k + 1 == orden.size()
                          ? static_cast<i128>(total.diezmilesimas())
                          : entero_ancho::dividirMitadPar(por(total.diezmilesimas(), acumulado), suma);
    const Monto resto = aMonto(meta - repartido);
    const Monto unidad = exigir(resto.dividir(cantidades[i]));
    r[i] = unidad;
    // Adds what the rounded unit really gives, not resto, so the difference falls into the next
    // line's remainder.
    repartido += porCantidad(unidad, cantidades[i]).diezmilesimas();
  }
  return r;
}

QList<ImportacionMercancia::Parte> ImportacionMercancia::DistribuirCostoImportacion(
    clsRenglonESInventario& c, const typeCostoImportacion& C, const typeDatosAgenteAduanal& G) {
  const qint32 n = c.Renglones();
  QList<Parte> partes(n);
  if (n == 0) return partes;
  QList<Monto> cantidades, fob;
  for (qint32 i = 1; i <= n; ++i) {
    const LineaMovimientoInventario& l = c.Linea(i);
    cantidades << l.Cant;
    // The weight is the FOB of the whole line: a unit FOB of 5 with quantity 10 weighs 50.
    fob << porCantidad(l.CostoImportacion.Ext_CostoUnitarioFOB, l.Cant);
  }
  const bool conFOB = !C.Ext_CostoUnitarioFOB.esCero();
  QList<Monto> flete(n), seguro(n), otros(n);
  if (conFOB) {
    flete = RepartirPorUnidad(C.Ext_CostoUnitarioFlete, fob, cantidades);
    seguro = RepartirPorUnidad(C.Ext_CostoUnitarioSeguro, fob, cantidades);
    otros = RepartirPorUnidad(C.Ext_CostoUnitarioOtros, fob, cantidades);
  }

  QList<clsRenglonESInventario::CostoImportacionLinea> nuevos;
  QList<Monto> aduana;
  for (qint32 i = 1; i <= n; ++i) {
    // A copy is changed, so an exception further down leaves the collection's line as it was.
    typeCostoImportacion L = c.Linea(i).CostoImportacion;
    const qsizetype k = i - 1;
    if (conFOB) {
      L.Ext_CostoUnitarioFlete = flete[k];
      L.Ext_CostoUnitarioOtros = otros[k];
      L.Ext_PorcentajeSeguro = C.Ext_PorcentajeSeguro;
      L.Ext_CostoUnitarioSeguro = seguro[k];
    } else {
      L.Ext_CostoUnitarioFlete = L.Ext_CostoUnitarioOtros = L.Ext_CostoUnitarioSeguro = Monto();
      L.Ext_PorcentajeSeguro = TasaImpuesto();
    }
    // The CIF unit cost has to be complete before CalcularCostoImportacion, which derives the
    // customs figures from it.
    L.Ext_CostoUnitario = exigir(exigir(exigir(L.Ext_CostoUnitarioFOB.sumar(L.Ext_CostoUnitarioFlete))
                                            .sumar(L.Ext_CostoUnitarioSeguro))
                                     .sumar(L.Ext_CostoUnitarioOtros));
    L.Imp_PctArancel = C.Imp_PctArancel;
    L.Imp_PctNac2 = C.Imp_PctNac2;
    L.Imp_PctNac = C.Imp_PctNac;
    try {
      L = CostosImportacion::CalcularCostoImportacion(L, true);
    } catch (const std::overflow_error&) {
      desborde();
    }
    // The customs values exist only after the calculation above, which is why the agent's charges
    // are shared out after this loop and finished in a second one.
    aduana << porCantidad(L.Imp_ValorAduana, cantidades[k]);
    clsRenglonESInventario::CostoImportacionLinea x;
    x.Costo = L;
    nuevos << x;
  }
  // The five charges become one amount before sharing, so they are distributed and rounded
  // together.
  const Monto agente = exigir(exigir(exigir(exigir(G.ComisionAgenteAduanal.sumar(G.GastoAdmAgente))
                                                .sumar(G.GastoTranspTerrestreAgente))
                                         .sumar(G.OtrosGastosExentos))
                                  .sumar(G.OtrosGastosImponiblesAgente));
  QList<Monto> comisiones(n);
  if (!C.Imp_ValorAduana.esCero()) comisiones = RepartirPorUnidad(agente, aduana, cantidades);
  for (qint32 k = 0; k < n; ++k) {
    typeCostoImportacion& L = nuevos[k].Costo;
    L.Imp_Comisiones = comisiones[k];
    try {
      nuevos[k].CostoUnitario = CostosImportacion::CostoNacionalizado(L, true);
    } catch (const std::overflow_error&) {
      desborde();
    }
    Parte& p = partes[k];
    // The parts come from the rounded unit shares, so they match what the line's stored unit
    // figures give and may differ slightly from the exact proportion.
    p.Flete = porCantidad(L.Ext_CostoUnitarioFlete, cantidades[k]);
    p.Seguro = porCantidad(L.Ext_CostoUnitarioSeguro, cantidades[k]);
    p.Otros = porCantidad(L.Ext_CostoUnitarioOtros, cantidades[k]);
    p.Comisiones = porCantidad(L.Imp_Comisiones, cantidades[k]);
  }
  // The collection is not modified before this point; the calculations above that can overflow are
  // already done.
  c.AplicarCostosImportacion(nuevos);
  return partes;
}

qint32 ImportacionMercancia::RenglonEnConflicto(const clsRenglonESInventario& c) {
  for (qint32 i = 2; i <= c.Renglones(); ++i) {
    const LineaMovimientoInventario& l = c.Linea(i);
    if (l.Exento != c.Linea(1).Exento || l.ClaseI != c.Linea(1).ClaseI) return i;
  }
  return 0;
}

QString ImportacionMercancia::MensajeConflictoClase(const clsRenglonESInventario& c, qint32 renglon) {
  const LineaMovimientoInventario& l = c.Linea(renglon);
  const clsImpuesto& impuesto = c.IVARenglon();
  // A class outside the table shows a zero rate instead of being used as an index.
  const TasaImpuesto tasa =
      l.ClaseI >= 0 && l.ClaseI < clsImpuesto::kClases ? impuesto.AlicuotaPredeterminada(l.ClaseI) : TasaImpuesto();
  // The rate as a percentage with two decimals, from its eight digits.
  const qint64 centesimas = static_cast<qint64>(
      entero_ancho::dividirMitadPar(static_cast<i128>(tasa.cienMillonesimas()), static_cast<i128>(10000)));
  // A rate of 0.16 is 16000000 hundred-millionths and becomes 1600, printed as 16 and 00. The sign
  // is handled apart because -50 / 100 is 0 and would lose it.
  const qint64 absoluto = centesimas < 0 ? -centesimas : centesimas;
  const QString textoTasa = (centesimas < 0 ? QStringLiteral("-") : QString()) + QString::number(absoluto / 100) +
                            QLocale().decimalPoint() + QStringLiteral("%1").arg(absoluto % 100, 2, 10, QLatin1Char('0')) +
                            QLatin1Char('%');
  return QStringLiteral("Se requiere que TODOS los renglones tengan la misma alícuota ") +
         impuesto.SiglasPredeterminadas() + QStringLiteral(" o la misma condición de exento.\n\nEl renglón ") +
         QString::number(renglon) + QStringLiteral(" entra en conflicto con los demás renglones:\n\nItem: ") +
         l.idItem + QLatin1Char(' ') + l.Descripcion + QStringLiteral("\nAlícuota: ") + textoTasa +
         QStringLiteral("\nExento: ") + (l.Exento ? QStringLiteral("Sí") : QStringLiteral("No"));
}

bool ImportacionMercancia::UnicaClaseImpuestoExentoOKImportacion(const clsRenglonESInventario& c, qint32& clase,
                                                                 bool& exento, bool avisar) {
  if (c.Renglones() == 0) return true;
  clase = c.Linea(1).ClaseI;
  exento = c.Linea(1).Exento;
  const qint32 i = RenglonEnConflicto(c);
  if (i == 0) return true;
  if (avisar)
    ServicioMensajes::MsgBox(MensajeConflictoClase(c, i), vb::OKOnly | vb::Exclamation, TituloConflictoClase());
  return false;
}
