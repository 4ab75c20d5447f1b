/*
 * Computes prices from cost and margin, working on amounts held as whole ten-thousandths.
 * CalcularPrecio applies the margin to the price with or without tax, rounds the one with tax and
 * derives the other; its second overload first looks up the rate and then calls the first.
 * Failures leave as exceptions, which CalculoEdicionPrecio::Recalcular catches.
 */
#include "precios/CalculoPrecio.h"

#include <stdexcept>

#include "ServiciosAlicuotas.h"

namespace {

const Monto kUno(1);
const Monto kMargenMaximo = Monto::desdeDiezmilesimas(9900);  // 0.99

Monto dividir(const Monto& a, const Monto& b) {
  const auto r = a.dividir(b);
  if (!r) throw std::domain_error("CalculoPrecio: división por cero");
  return *r;
}

// The price a margin gives on the cost; nothing when the mode is unknown.
bool aplicarMargen(Monto& margen, const Monto& costo, Monto& precio, qint32 modo) {
  if (modo == CalculoPrecio::kSobreCosto) {
    precio = costo * (kUno + margen);
    return true;
  }
  if (modo == CalculoPrecio::kSobrePrecioFinal) {
    // A margin of 1 would divide by zero and a larger one would give a negative price. At 0.99 the
    // divisor is 0.01, so a cost of 10 gives 1000.
    if (margen >= kUno) margen = kMargenMaximo;
    precio = dividir(costo, kUno - margen);
    return true;
  }
  return false;
}

qint64 multiplicar(qint64 cociente, qint64 paso) {
  qint64 r = 0;
  if (__builtin_mul_overflow(cociente, paso, &r)) throw std::overflow_error("RedondearAMultiplo: fuera de rango");
  return r;
}

}  // namespace

Monto CalculoPrecio::CalcularPrecio(Monto& margen, const Monto& costo, Monto& neto, Monto& bruto, qint32 modoCalculo,
                                    bool incluirImpuesto, const Monto& redondearA, bool exento,
                                    const Monto& alicuota) {
  const Monto factor = kUno + (exento ? Monto() : alicuota);
  // With cost 100, margin 0.25 over cost and rate 0.25, the flag makes 125 the price with tax and
  // 100 the net; without it the net is 125 and the price with tax 156.25.
  if (incluirImpuesto) {
    aplicarMargen(margen, costo, bruto, modoCalculo);
    RedondearAMultiplo(bruto, redondearA);
    neto = dividir(bruto, factor);
  } else {
    aplicarMargen(margen, costo, neto, modoCalculo);
    bruto = neto * factor;
    // With no step the net stays exactly as the margin gave it, not divided back from the price
    // with tax.
    if (!redondearA.esCero()) {
      RedondearAMultiplo(bruto, redondearA);
      neto = dividir(bruto, factor);
    }
  }
  return neto;
}

Monto CalculoPrecio::CalcularPrecio(Monto& margen, const Monto& costo, Monto& neto, Monto& bruto, qint32 modoCalculo,
                                    bool incluirImpuesto, const Monto& redondearA, bool exento, qint32 claseI,
                                    clsDB& db) {
  // An exempt item's class is never asked for.
  const Monto alicuota = exento ? Monto() : Servicio<ServiciosAlicuotas>()->AlicuotaActualSegunClase(claseI, db).aMonto();
  return CalcularPrecio(margen, costo, neto, bruto, modoCalculo, incluirImpuesto, redondearA, exento, alicuota);
}

void CalculoPrecio::RedondearAMultiplo(Monto& monto, const Monto& paso) {
  if (monto.esCero()) return;
  const qint64 p = paso.diezmilesimas();
  // This value has no positive counterpart in 64 bits, so the negation below would overflow.
  if (p == INT64_MIN) throw std::overflow_error("RedondearAMultiplo: paso fuera de rango");
  const qint64 a = p < 0 ? -p : p;
  if (a < Monto::kEscala) return;
  const qint64 v = monto.diezmilesimas();
  // Division truncates toward zero, so the remainder takes the sign of the amount. For 122, step 5
  // goes from 24 to 25 and gives 125, while step -5 stays at 24 and gives 120; -122 with step -5
  // goes from -24 to -25 and gives -125.
  qint64 cociente = v / a;
  const qint64 resto = v % a;
  if (p >= 0 && resto > 0) ++cociente;  // up: the next multiple above
  if (p < 0 && resto < 0) --cociente;   // down: the next multiple below
  monto = Monto::desdeDiezmilesimas(multiplicar(cociente, a));
}

Monto CalculoPrecio::TruncarDecimales(const Monto& monto, qint16 decimales) {
  if (decimales >= Monto::kDecimales) return monto;
  qint64 unidad = 1;
  // Two decimals make the unit 100, so 12.3456, held as 123456, becomes 123400, which is 12.34.
  for (int i = decimales; i < Monto::kDecimales; ++i) {
    if (unidad > INT64_MAX / 10) return Monto();  // beyond the range: nothing is left
    unidad *= 10;
  }
  // Integer division truncates toward zero, as the cut must.
  return Monto::desdeDiezmilesimas(monto.diezmilesimas() / unidad * unidad);
}

void CalculoPrecio::NormalizarFraccion(Monto& valor) {
  if (valor.esNegativo()) valor = -valor;
  if (valor > kUno) valor = kUno;
}
