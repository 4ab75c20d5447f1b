#include "cuentas/CalculoGiros.h"

#include <stdexcept>

namespace {

Monto absoluto(const Monto& m) { return m.esNegativo() ? -m : m; }

}  // namespace

QString CalculoGiros::MotivoMontoCero() { return QStringLiteral("El monto de los giros debe ser mayor que cero."); }

QString CalculoGiros::MotivoCuotaCero() {
  return QStringLiteral("El número de cuotas es demasiado grande para el monto restante: cada cuota sería cero.");
}

QString CalculoGiros::MotivoDemasiadasCuotas() {
  return QStringLiteral("El plan no puede tener más de %1 cuotas.").arg(kMaximoCuotas);
}

Monto CalculoGiros::SinImpuesto(const Monto& conImpuesto, bool exento, const TasaImpuesto& alicuota) {
  if (exento) return conImpuesto;
  return alicuota.sinImpuesto(conImpuesto).value_or(conImpuesto);
}

Monto CalculoGiros::Porcentaje(const typeGiros& g) {
  if (g.MontoTotal.esCero()) return Monto();
  const std::optional<Monto> cien = g.CuotaInicial.multiplicar(100);
  if (!cien) return Monto();
  return cien->dividir(g.MontoTotal).value_or(Monto());
}

Monto CalculoGiros::EnMinimos(const Monto& monto, const Monto& minimo) {
  const qint64 unidad = minimo.diezmilesimas();
  if (unidad <= 1) return monto;
  const qint64 n = monto.diezmilesimas();
  qint64 q = n / unidad;
  qint64 resto = n % unidad;
  if (resto < 0) {
    resto += unidad;
    --q;
  }
  if (resto > unidad - resto || (resto == unidad - resto && q % 2 != 0)) ++q;
  return Monto::desdeDiezmilesimas(q * unidad);
}

Monto CalculoGiros::GiroPorNumero(const Monto& restante, qint32 cuotas, const Monto& minimo) {
  if (cuotas < 1) cuotas = 1;
  const qint64 n = restante.diezmilesimas();
  if (n <= 0) return restante.dividir(cuotas).value_or(Monto());
  // A single instalment is the whole remainder.
  if (cuotas == 1) return restante;
  const qint64 unidad = minimo.diezmilesimas() > 0 ? minimo.diezmilesimas() : 1;
  const qint64 d = static_cast<qint64>(cuotas) * unidad;
  qint64 q = n / d;
  const qint64 resto = n % d;
  if (resto > d - resto || (resto == d - resto && q % 2 != 0)) ++q;
  // Rounded up, the instalments before the last must leave it something:
  // (cuotas - 1) x giro below the remainder.
  const qint64 tope = n / (cuotas - 1) + (n % (cuotas - 1) != 0 ? 1 : 0);
  if (q * unidad >= tope) q = n / d;
  return Monto::desdeDiezmilesimas(q * unidad);
}

CalculoGiros::Resultado CalculoGiros::Calcular(typeGiros& g, const TasaImpuesto& alicuota, const Monto& minimo) {
  Resultado r;
  // The down payment: never above the total, then never below its minimum
  // (a minimum above the total wins), and never below nothing.
  if (g.CuotaInicial > g.MontoTotal) g.CuotaInicial = g.MontoTotal;
  if (g.CuotaInicial < g.CuotaInicialMinima) g.CuotaInicial = g.CuotaInicialMinima;
  if (g.CuotaInicial.esNegativo()) g.CuotaInicial = Monto();

  // Within the currency's minimum the down payment is the whole total; it
  // takes the total's exact amount, so the plan adds up to it.
  if (absoluto(g.CuotaInicial - g.MontoTotal) < minimo) {
    g.CuotaInicial = g.MontoTotal;
    g.Restante = Monto();
  } else {
    g.Restante = g.MontoTotal - g.CuotaInicial;
  }
  r.hayCuotas = g.Restante > Monto();

  if (g.ModoGiros != typeGiros::kGirosFijos) g.ModoGiros = typeGiros::kPorNumeroDeCuotas;
  if (g.NumeroCuotas < 1) g.NumeroCuotas = 1;
  if (g.ModoGiros == typeGiros::kPorNumeroDeCuotas) {
    g.MontoGiro = GiroPorNumero(g.Restante, g.NumeroCuotas, minimo);
  } else {
    // A fixed amount is one the customer can pay: in the currency's
    // smallest amounts, as its box shows it, so the instalments listed add
    // up to the total.
    g.MontoGiro = EnMinimos(g.MontoGiro, minimo);
    if (g.MontoGiro > g.Restante && g.Restante > Monto()) g.MontoGiro = g.Restante;
  }

  g.Cuotas.resize(1);
  typeCuotaGiro& inicial = g.Cuotas[0];
  inicial = typeCuotaGiro{};
  inicial.MontoCuotaMasImpuesto = g.CuotaInicial;
  inicial.MontoCuota = SinImpuesto(g.CuotaInicial, g.Exento, alicuota);
  inicial.FechaVencimiento = g.FechaPrimeraCuota;

  if (g.Restante > Monto()) {
    if (g.ModoGiros == typeGiros::kGirosFijos && g.MontoGiro <= Monto()) {
      r.motivo = MotivoMontoCero();
      return r;
    }
    if (g.ModoGiros == typeGiros::kPorNumeroDeCuotas && g.MontoGiro.esCero()) {
      r.motivo = MotivoCuotaCero();
      return r;
    }
    if (g.ModoGiros == typeGiros::kPorNumeroDeCuotas && g.NumeroCuotas > kMaximoCuotas) {
      r.motivo = MotivoDemasiadasCuotas();
      return r;
    }
    if (g.ModoGiros == typeGiros::kGirosFijos) {
      // The count the fixed amount gives, asked before the list is made.
      const qint64 unidades = g.MontoGiro.diezmilesimas();
      const qint64 restante = g.Restante.diezmilesimas();
      if (restante / unidades + (restante % unidades ? 1 : 0) > kMaximoCuotas) {
        r.motivo = MotivoDemasiadasCuotas();
        return r;
      }
    }
  }

  Monto z;
  QDate d = g.FechaPrimeraCuota;
  qint32 i = 0;
  while (z < g.Restante) {
    ++i;
    // Each date from the previous one: a day clamped at a month's end stays clamped.
    d = d.addMonths(1);
    const Monto falta = g.Restante - z;
    Monto monto = g.MontoGiro < falta ? g.MontoGiro : falta;
    // The requested count is kept: the last instalment takes the rest.
    if (g.ModoGiros == typeGiros::kPorNumeroDeCuotas && i == g.NumeroCuotas) monto = falta;
    typeCuotaGiro c;
    c.MontoCuotaMasImpuesto = monto;
    c.MontoCuota = SinImpuesto(monto, g.Exento, alicuota);
    c.FechaVencimiento = d;
    g.Cuotas.push_back(c);
    z += monto;
  }
  g.NumeroCuotas = i;
  return r;
}
