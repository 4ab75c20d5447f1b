/*
 * Checks that a service line's price covers its costs and builds the payment plan that goes with
 * the line. An unfinanced line gets its plan from PlanSinFinanciamiento; for a financed one,
 * PropuestaFinanciamiento prepares a plan and a count, AGiros turns them into the plan window's
 * record, and DesdeGiros turns that record back. Plan totals include tax, while the line's net
 * amount and costs do not, so the rate is applied on the way in. The clock and the inventory, if
 * set by the caller, must be set before the calls that use them.
 */
#include "renglones/CostosPlanServicio.h"

#include "RegistroServicios.h"
#include "ServiciosAlicuotas.h"
#include "ServiciosCompania.h"
#include "ServiciosSeguridad.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "comisiones/clsComisionServicio.h"
#include "cuentas/CalculoGiros.h"
#include "renglones/clsRenglonServicio.h"
#include "stock/UnidadesInventario.h"

namespace {

// The price-list row finances by instalments.
constexpr qint32 kFinanciamientoPorCuotas = 1;
// Instalments proposed when the price list says nothing.
constexpr qint32 kCuotasPropuestas = 2;
// The currency's smallest amount, to which the plan window splits.
const Monto kMinimoMoneda = Monto::desdeDiezmilesimas(100);

// The cover and row key of position k as the line's stored plan has them.
void marcasGuardadas(typeCuotaServicio& c, const typeFinanciamientoServicio& guardado, size_t k) {
  // A position past the end of the stored plan has nothing to inherit: if a plan of two
  // instalments grows to three, the third keeps its own values.
  if (k >= guardado.Cuotas.size()) return;
  const typeCuotaServicio& g = guardado.Cuotas[k];
  c.idFila = g.idFila;
  c.idClave = g.idClave;
  // A key that came back with the row wins; the stored one just fills a gap.
  if (c.Clave.isEmpty()) c.Clave = g.Clave;
}

}  // namespace

// The database is held by reference and must outlive this object.
CostosPlanServicio::CostosPlanServicio(clsDB& db) : db_(db) {}

QDateTime CostosPlanServicio::Ahora() const {
  if (reloj_) return reloj_();
  const QDateTime servidor = Servicio<ServiciosSeguridad>()->FechaHoraServidor(false);
  return servidor.isValid() ? servidor : QDateTime::currentDateTime();
}

TasaImpuesto CostosPlanServicio::Alicuota(const typeLineaServicio& l) {
  // Returns before the rate service is asked, so an exempt line needs no tax class.
  if (l.Exento) return TasaImpuesto();
  return Servicio<ServiciosAlicuotas>()->AlicuotaActualSegunClase(l.ClaseI, db_);
}

Monto CostosPlanServicio::MontoConImpuesto(const typeLineaServicio& l) {
  const Monto n = l.Neto();
  if (l.Exento) return n;
  // If the tax cannot be applied, the net amount stands in for the total.
  return Alicuota(l).conImpuesto(n).value_or(n);
}

QString CostosPlanServicio::TextoCostos(const Monto& neto, const Monto& costoBaseMasInsumos) {
  return QStringLiteral("Precio total sin impuesto del servicio: ") + clsRenglonServicio::TextoMonto(neto) +
         QStringLiteral("\n\nCosto base mas insumos: ") + clsRenglonServicio::TextoMonto(costoBaseMasInsumos) +
         QStringLiteral("\n\nEl precio total del servicio debe ser mayor a los costos");
}

bool CostosPlanServicio::CubreCostos(const typeLineaServicio& l, QString& mensaje) {
  mensaje.clear();
  const Monto n = l.Neto();
  // With a quantity of 2, a unit cost of 30, supplies of 10 and labour of 5, the cost to cover is
  // 75. A net amount of 72 fails, and the message then shows 72 against 70, as labour is left out
  // of the text.
  if (n >= CostoTotal(l)) return true;
  mensaje = TextoCostos(n, l.CostoInsumos + CostoBase(l));
  return false;
}

bool CostosPlanServicio::TieneCuotasPagadas(const typeFinanciamientoServicio& f) {
  // Either sign is enough: the plan's own flag, or one instalment that counts as paid.
  if (f.TieneCuotasPagadas) return true;
  for (const typeCuotaServicio& c : f.Cuotas)
    if (c.Pagada()) return true;
  return false;
}

typeFinanciamientoServicio CostosPlanServicio::PlanPagoUnico(const typeLineaServicio& l) {
  typeFinanciamientoServicio f;
  f.Exento = l.Exento;
  f.ClaseI = l.ClaseI;
  // Total and initial payment are the same amount with tax, so nothing is left to finance.
  const Monto m = MontoConImpuesto(l);
  f.MontoTotal = m;
  f.MontoInicial = m;
  // The clock is read once, so the plan and its single row carry the same moment.
  const QDateTime ahora = Ahora();
  // The single payment falls due now; its row keeps this date, not none.
  f.FechaInicial = ahora;
  typeCuotaServicio c;
  c.MontoCuota = l.Neto();
  c.MontoCuotaMasImpuesto = m;
  c.FechaVencimiento = ahora;
  // Keeps the stored identity of the first row, so the new payment still refers to it.
  marcasGuardadas(c, l.Financiamiento, 0);
  f.Cuotas = {c};
  return f;
}

typeFinanciamientoServicio CostosPlanServicio::PlanSinFinanciamiento(const typeLineaServicio& l, bool editando) {
  // A plan with paid instalments comes back untouched, even if the line's amount has changed
  // since. A line that is not being edited gets the single payment whatever its plan holds.
  if (editando && TieneCuotasPagadas(l.Financiamiento)) return l.Financiamiento;
  return PlanPagoUnico(l);
}

bool CostosPlanServicio::ParametrosFinanciamientoLista(const Monto& precioUnitario, const Monto& cantidad,
                                                       Monto& montoInicial, qint32& numeroCuotas,
                                                       const QString& idItem, const QString& idLista,
                                                       const QString& idUnidad, const QString& inventario) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  clsRecordset rs;
  // A failed query and a missing row both end in false. If several rows match, the first by
  // ItemCapaCodigo decides and the others are not tried.
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT Precio, TipoFinanciamiento, FinanciamientoCuotaInicial, "
                                       "FinanciamientoValorAuxiliar1 FROM Precios WHERE idItem = ? AND idLista = ? "
                                       "AND idUnidad = ? AND Inv = ? ORDER BY ItemCapaCodigo"),
                        {s.ValorStrg(idItem, false), s.ValorStrg(idLista, false), s.ValorStrg(idUnidad, false),
                         s.ValorStrg(inventario, false)}) ||
      rs.Eof())
    return false;
  if (!clsRenglonServicio::MismoMonto(rs.MontoCampo(QStringLiteral("Precio")), precioUnitario)) return false;
  if (rs.Entero(QStringLiteral("TipoFinanciamiento")) != kFinanciamientoPorCuotas) return false;
  const std::optional<qint32> cuotas =
      rs.MontoCampo(QStringLiteral("FinanciamientoValorAuxiliar1")).redondear(0).aEntero32();
  // For a quantity of 3 and an initial payment of 50 in the row, the result is 150.
  const std::optional<Monto> inicial = cantidad.multiplicar(rs.MontoCampo(QStringLiteral("FinanciamientoCuotaInicial")));
  // Both values are worked out before either output is written, so false leaves the caller's
  // figures as they were; PropuestaFinanciamiento counts on this.
  if (!cuotas || !inicial) return false;
  montoInicial = *inicial;
  numeroCuotas = *cuotas;
  return true;
}

QString CostosPlanServicio::TextoSinParametros(const QString& idItem) {
  return QStringLiteral("El servicio ") + idItem +
         QStringLiteral(" no tiene parámetros de servicio (ni propios ni de su departamento), por lo que no se "
                        "puede establecer su financiamiento");
}

bool CostosPlanServicio::PropuestaFinanciamiento(const typeLineaServicio& l, bool editando,
                                                 typeFinanciamientoServicio& plan, qint32& numeroCuotas,
                                                 QString& motivo) {
  motivo.clear();
  // Read once and used for both the total and the costs, so the two are taxed at the same rate.
  const TasaImpuesto alicuota = Alicuota(l);
  const Monto neto = l.Neto();
  const Monto m = alicuota.conImpuesto(neto).value_or(neto);
  // This exit comes before the settings are looked up, so a line whose total has not changed keeps
  // its plan even if its item has no settings now.
  if (editando && m == l.Financiamiento.MontoTotal) {
    plan = l.Financiamiento;
    numeroCuotas = plan.NumeroCuotas();
    return true;
  }
  qint16 modo = 0;
  Monto monto;
  Monto tdc;
  QString servidor;
  QString rol;
  bool exito = false;
  // Just the success of the call matters here; the values it fills are not used.
  if (!clsComisionServicio(db_).InfoDepartamento(l.idItem, modo, monto, tdc, servidor, rol, exito)) {
    motivo = TextoSinParametros(l.idItem);
    return false;
  }
  // Starts from the caller's plan, so what is not set below, such as the first date and the rows,
  // carries over.
  typeFinanciamientoServicio p = plan;
  p.Exento = l.Exento;
  p.ClaseI = l.ClaseI;
  p.MontoTotal = m;
  // A proposal counts its instalments by number.
  p.MontoCuotaFija = Monto();
  const Monto costo = CostoTotal(l);
  // This becomes the least initial payment when AGiros passes it to the window.
  p.CostoTotal = alicuota.conImpuesto(costo).value_or(costo);
  QString inventario = inventario_;
  if (inventario.isEmpty()) inventario = Servicio<ServiciosCompania>()->DatosCompania().Inv;
  const QString unidad = UnidadesInventario(db_).UnidadPrincipalItem(l.idItem);
  qint32 n = kCuotasPropuestas;
  // The result is ignored on purpose: on false, the initial payment already in the plan and the
  // two proposed instalments stand.
  ParametrosFinanciamientoLista(l.PrecioUnitario, l.Cant, p.MontoInicial, n, l.idItem, l.idLista, unidad, inventario);
  plan = p;
  numeroCuotas = n;
  return true;
}

typeGiros CostosPlanServicio::AGiros(const typeFinanciamientoServicio& f, qint32 numeroCuotas) {
  typeGiros g;
  g.Exento = f.Exento;
  g.ClaseImpuesto = f.ClaseI;
  g.MontoTotal = f.MontoTotal;
  // CostoTotal travels as the least initial payment, and DesdeGiros reads it back from there; the
  // two mappings must change together.
  g.CuotaInicialMinima = f.CostoTotal;
  g.CuotaInicial = f.MontoInicial;
  g.Restante = f.MontoRestante;
  g.NumeroCuotas = numeroCuotas;
  g.MontoGiro = f.MontoCuotaFija;
  // A regular amount that the count does not give is a plan of fixed
  // instalments.
  g.ModoGiros = typeGiros::kPorNumeroDeCuotas;
  // Without a count or a regular amount there is nothing to compare, and the test also keeps the
  // division below from a zero divisor.
  if (numeroCuotas > 0 && !f.MontoCuotaFija.esCero()) {
    // Plans stored before instalments were kept to the cent divided to
    // four decimals; either split is one by number.
    const Monto restante = f.MontoTotal - f.MontoInicial;
    const std::optional<Monto> exacto = restante.dividir(numeroCuotas);
    const Monto porNumero = CalculoGiros::GiroPorNumero(restante, numeroCuotas, kMinimoMoneda);
    // With 100 left and 3 instalments, a stored 33.3333 matches the exact split and stays by
    // number; a stored 40 matches neither split and makes it a plan of fixed instalments.
    if (porNumero != f.MontoCuotaFija && (!exacto || *exacto != f.MontoCuotaFija))
      g.ModoGiros = typeGiros::kGirosFijos;
  }
  // The window works with dates alone, so the time of day is lost here and DesdeGiros returns the
  // start of the day.
  g.FechaPrimeraCuota = f.FechaInicial.date();
  for (const typeCuotaServicio& c : f.Cuotas) {
    typeCuotaGiro x;
    x.MontoCuota = c.MontoCuota;
    x.MontoCuotaMasImpuesto = c.MontoCuotaMasImpuesto;
    x.FechaVencimiento = c.FechaVencimiento.date();
    x.AdelantoPagadoConTDC = c.AdelantoPagadoConTDC;
    x.CostoDeducibleTDC = c.CostoDeducibleTDC;
    x.idVenta = c.idVenta;
    x.idMovimientoCuenta = c.idMovimientoCuenta;
    x.ClaveAutorizacion = c.Clave;
    g.Cuotas.push_back(x);
  }
  return g;
}

// The mode is not carried back: AGiros works it out again from the amounts the next time.
typeFinanciamientoServicio CostosPlanServicio::DesdeGiros(const typeGiros& g, const typeFinanciamientoServicio& guardado) {
  typeFinanciamientoServicio f;
  f.Exento = g.Exento;
  f.ClaseI = g.ClaseImpuesto;
  f.MontoTotal = g.MontoTotal;
  f.CostoTotal = g.CuotaInicialMinima;
  f.MontoInicial = g.CuotaInicial;
  f.MontoRestante = g.Restante;
  f.MontoCuotaFija = g.MontoGiro;
  f.FechaInicial = g.FechaPrimeraCuota.startOfDay();
  for (size_t k = 0; k < g.Cuotas.size(); ++k) {
    const typeCuotaGiro& x = g.Cuotas[k];
    typeCuotaServicio c;
    c.MontoCuota = x.MontoCuota;
    c.MontoCuotaMasImpuesto = x.MontoCuotaMasImpuesto;
    c.FechaVencimiento = x.FechaVencimiento.startOfDay();
    c.AdelantoPagadoConTDC = x.AdelantoPagadoConTDC;
    c.CostoDeducibleTDC = x.CostoDeducibleTDC;
    c.idVenta = x.idVenta;
    c.idMovimientoCuenta = x.idMovimientoCuenta;
    c.Clave = x.ClaveAutorizacion;
    // Comes after Clave is set, since the stored key is used only where the window gave none. Rows
    // are matched by position, not by content.
    marcasGuardadas(c, guardado, k);
    f.Cuotas.push_back(c);
  }
  // Worked out from the finished rows, so it must follow the loop.
  f.TieneCuotasPagadas = TieneCuotasPagadas(f);
  return f;
}
