/*
 * Turns the amounts typed in the purchase window into bases for the tax engine and reads bases,
 * taxes, withholdings and the general total back into one record, m_. Typed entries are taken for
 * a new purchase only, and each consumes the typed mark of its box. A typed base or exempt amount
 * refreshes the block at once; a typed tax leaves that to the caller, so the printed base can be
 * settled in between. Rates in the captions and the posting totals come from m_ as last refreshed,
 * so ActualizarTotalizacion has to run before they are asked for.
 */
#include "compras/TotalizacionCompra.h"

#include "campos/ReglasCampos.h"
#include "compras/RedondeoBaseCompra.h"
#include "companias/ImpuestosPais.h"
#include "entorno/RegionalVelmora.h"
#include "formato/FormatoValores.h"
#include "taxes/AlmacenImpuestos.h"
#include "taxes/ImpuestoEnCentimos.h"
#include "taxes/clsImpuesto.h"

namespace {

Monto positivo(const Monto& m) { return m < Monto() ? -m : m; }

bool claseValida(int clase) { return clase >= 0 && clase < MontosCompra::kClases; }

// 64 bits are too few for the product in BaseDesdeImpuesto: a tax of 10,000,000 is 10^11
// ten-thousandths, and times 10^8 it passes the 64-bit range.
__extension__ typedef __int128 Entero128;

// a / b rounded half to even.
Entero128 dividirPar(Entero128 a, Entero128 b) {
  // A positive divisor is needed below, where the remainder is brought into 0..b-1.
  if (b < 0) {
    a = -a;
    b = -b;
  }
  Entero128 q = a / b;
  Entero128 r = a % b;
  // C++ division truncates towards zero; this turns it into a floor. For -7 / 2, q = -3 and r = -1
  // become q = -4 and r = 1.
  if (r < 0) {
    --q;
    r += b;
  }
  // Comparing twice the remainder with b finds the half without fractions: 5 / 2 is a tie on the
  // even 2 and stays, 7 / 2 is a tie on the odd 3 and becomes 4.
  const Entero128 doble = 2 * r;
  if (doble > b || (doble == b && (q % 2) != 0)) ++q;
  return q;
}

// The supplier card, whose rows carry the withholding scheme.
constexpr qint32 kFichaProveedores = 1;

}  // namespace

TotalizacionCompra::TotalizacionCompra(clsImpuesto& motor, bool agregar) : motor_(motor), agregar_(agregar) {}

std::optional<Monto> TotalizacionCompra::BaseDesdeImpuesto(const Monto& impuesto, const TasaImpuesto& alicuota) {
  // Also keeps the division below from dividing by zero.
  if (alicuota.esCero()) return Monto();
  // base = tax / rate; in ten-thousandths: tax * 10^8 / rate, both exact.
  const Entero128 q = dividirPar(static_cast<Entero128>(impuesto.diezmilesimas()) * TasaImpuesto::kEscala,
                                alicuota.cienMillonesimas());
  // The sign is dropped and the range checked while still in 128 bits, because the narrowing cast
  // would cut a larger value. A tax of 16.00 at 16 % gives 160000 * 10^8 / 16000000 = 1000000, a
  // base of 100.00.
  const Entero128 a = q < 0 ? -q : q;
  if (a > INT64_MAX) return std::nullopt;
  return Monto::desdeDiezmilesimas(static_cast<qint64>(a));
}

// The mark is consumed before the engine is asked, so a second call without new typing does
// nothing, even after a refusal. The old rounding was measured against the old base and goes with
// it.
bool TotalizacionCompra::TeclearBase(int clase, const Monto& base) {
  if (!agregar_ || !claseValida(clase) || !m_.BaseTecleada[clase]) return false;
  m_.BaseTecleada[clase] = false;
  m_.RedondeoDeClase[clase] = Monto();
  m_.BaseDeClase[clase] = positivo(base);
  return ActualizarTotalizacion(true);
}

// Sets the base in m_ but does not tell the engine. The refresh that follows must pass true: with
// false, ActualizarTotalizacion overwrites this base with the one the engine holds. When the base
// is out of range the old base and rounding stay, though the mark is already consumed.
bool TotalizacionCompra::TeclearImpuesto(int clase, const Monto& impuesto) {
  if (!agregar_ || !claseValida(clase) || !m_.ImpuestoTecleado[clase]) return false;
  m_.ImpuestoTecleado[clase] = false;
  // The rate is taken from the engine, since the one in m_ is zero until the first refresh.
  const auto base = BaseDesdeImpuesto(impuesto, motor_.AlicuotaPredeterminada(clase));
  if (!base) return false;
  m_.BaseDeClase[clase] = *base;
  m_.RedondeoDeClase[clase] = Monto();
  return true;
}

bool TotalizacionCompra::TeclearExento(const Monto& exento) {
  if (!agregar_ || !m_.ExentoTecleado) return false;
  m_.ExentoTecleado = false;
  m_.ExentoDeCompra = positivo(exento);
  return ActualizarTotalizacion(true);
}

// The rounding is cleared before the answer is looked at, so a cancelled prompt or a refused base
// leaves none from an earlier answer.
TotalizacionCompra::Redondeo TotalizacionCompra::AplicarRedondeo(int clase, const std::optional<Monto>& baseImpresa) {
  if (!claseValida(clase)) return Redondeo::Cancelado;
  m_.RedondeoDeClase[clase] = Monto();
  if (!baseImpresa) return Redondeo::Cancelado;
  const auto d = RedondeoBaseCompra::aceptar(m_.BaseDeClase[clase], *baseImpresa);
  if (!d) return Redondeo::MuyAlto;
  m_.RedondeoDeClase[clase] = *d;
  return Redondeo::Aceptado;
}

// Bases go in first and every figure is then read back, so m_ shows what the engine made of them.
// On a refusal it returns before reading, and the previous taxes and total stay in m_.
bool TotalizacionCompra::ActualizarTotalizacion(bool establecerBases) {
  if (establecerBases &&
      !motor_.EstablecerBaseImponibleClases(m_.ExentoDeCompra, m_.BaseDeClase[0], m_.BaseDeClase[1], m_.BaseDeClase[2]))
    return false;
  m_.ExentoDeCompra = motor_.TotalExentoGlobal(false);
  Monto total = m_.ExentoDeCompra;
  const int decimales = ImpuestoEnCentimos::DecimalesMoneda();
  for (int c = 0; c < MontosCompra::kClases; ++c) {
    m_.BaseDeClase[c] = motor_.TotalBaseImponibleClase(c, false);
    // A saved purchase's rounding is recovered as the engine's base with rounding minus the one
    // without. A new purchase keeps what AplicarRedondeo set.
    if (!agregar_) m_.RedondeoDeClase[c] = motor_.TotalBaseImponibleClase(c, true) - m_.BaseDeClase[c];
    m_.AlicuotaDeClase[c] = motor_.AlicuotaPredeterminada(c);
    // A class's tax to the cent, once, as its row keeps it (a stored
    // purchase's with the rounding it was stored with).
    m_.ImpuestoDeClase[c] = agregar_ ? ImpuestoEnCentimos::Redondear(motor_.TotalImpuestoClase(c, false), decimales)
                                     : motor_.TotalImpuestoClase(c, true);
    m_.RetenidoDeClase[c] = motor_.TotalRetencionClase(c);
    // The rounding counts in the total, the withheld VAT does not: base 100.00, tax 16.00 and
    // rounding 0.03 add 116.03.
    total += m_.BaseDeClase[c] + m_.ImpuestoDeClase[c] + m_.RedondeoDeClase[c];
  }
  m_.TotalDeCompra = total;
  return true;
}

QString TotalizacionCompra::porcentaje(int clase) const {
  if (!claseValida(clase)) return QString();
  return m_.AlicuotaDeClase[clase].textoPorcentaje(RegionalVelmora::locale());
}

// The engine's answer is used just for being null or not; the tax id it fills in is discarded.
bool TotalizacionCompra::ClaseConTasa(int clase) const {
  if (!claseValida(clase)) return false;
  QString id;
  return motor_.ValoresImpuesto(id, clase) != nullptr;
}

QString TotalizacionCompra::TextoBase(int clase) const {
  if (!ClaseConTasa(clase)) return QString();
  // What the company's country calls a rate ("Base Imponible Tarifa 7%:").
  const QString tasa =
      ImpuestosPais::PalabrasVenezolanas(QString()) ? QStringLiteral("Alicuota") : ImpuestosPais::PalabraTasa(QString());
  return QStringLiteral("Base Imponible ") + tasa + QLatin1Char(' ') + porcentaje(clase) + QStringLiteral("%:");
}

QString TotalizacionCompra::TextoImpuesto(int clase) const {
  if (!ClaseConTasa(clase)) return QString();
  return motor_.SiglasPredeterminadas() + QLatin1Char(' ') + porcentaje(clase) + QStringLiteral("%:");
}

QString TotalizacionCompra::TextoRetenido(int clase) const {
  if (!claseValida(clase) || m_.RetenidoDeClase[clase] == Monto()) return QString();
  return QStringLiteral("Ret: ") + m_.RetenidoDeClase[clase].aTextoLocal(RegionalVelmora::locale());
}

QString TotalizacionCompra::TextoNetoDescuento() const {
  if (m_.DescuentoDeCompra == Monto()) return QString();
  // Money as the window's amount boxes show it: two decimals, grouped.
  return FormatoValores::formatear(m_.TotalDeCompra - m_.DescuentoDeCompra, ReglasCampos::mascaraMoneda(2));
}

// Roundings go into the subtotal, so it matches the printed bases. The total is summed after the
// signs are turned, which keeps it equal to subtotal plus tax; the discount is carried apart and
// not subtracted. A credit note of 100.03 plus 16.00 gives -100.03, -16.00 and -116.03.
TotalesCompra TotalizacionCompra::TotalesConImpuesto(bool notaCredito) const {
  TotalesCompra t;
  t.subtotal = m_.ExentoDeCompra;
  for (int c = 0; c < MontosCompra::kClases; ++c) {
    t.subtotal += m_.BaseDeClase[c] + m_.RedondeoDeClase[c];
    t.impuesto += m_.ImpuestoDeClase[c];
  }
  t.descuento = m_.DescuentoDeCompra;
  if (notaCredito) {
    t.subtotal = -t.subtotal;
    t.impuesto = -t.impuesto;
    t.descuento = -t.descuento;
  }
  t.total = t.subtotal + t.impuesto;
  return t;
}

// An expense has no separate tax: the whole total, tax included, is its subtotal, and tax and
// discount stay zero.
TotalesCompra TotalizacionCompra::TotalesGasto() const {
  TotalesCompra t;
  t.subtotal = t.total = m_.TotalDeCompra;
  return t;
}

// The target is the full base, not the difference: base 100.00 with rounding 0.03 gives 100.03, or
// -100.03 for a credit note. A class for which the engine has no tax is passed over, as there is
// no id to find its row by.
std::vector<RedondeoBaseClase> TotalizacionCompra::RedondeosAGuardar(bool notaCredito) const {
  std::vector<RedondeoBaseClase> r;
  for (int c = 0; c < MontosCompra::kClases; ++c) {
    if (m_.RedondeoDeClase[c] == Monto()) continue;
    QString id;
    if (!motor_.ValoresImpuesto(id, c)) continue;
    const Monto v = m_.BaseDeClase[c] + m_.RedondeoDeClase[c];
    r.push_back(RedondeoBaseClase{c, id, m_.AlicuotaDeClase[c], notaCredito ? -v : v});
  }
  return r;
}

// Stops at the first row that fails with earlier ones already written, hence the need for the
// caller's transaction.
bool TotalizacionCompra::GuardarRedondeosBase(clsDB& db, qint32 idCompra, bool notaCredito) const {
  for (const RedondeoBaseClase& r : RedondeosAGuardar(notaCredito)) {
    if (!AlmacenImpuestos::EstablecerRedondeoImpuesto(db, AlmacenImpuestos::kCompra, idCompra, r.idImpuesto,
                                                      r.baseObjetivo, Monto()))
      return false;
  }
  return true;
}

bool TotalizacionCompra::RefrescarRetencionProveedor(clsDB& db, const QString& proveedor) {
  return AlmacenImpuestos::RefrescarRetencion(db, motor_, kFichaProveedores, proveedor);
}

bool TotalizacionCompra::SujetoARetencion() const {
  return motor_.EsquemaRetencionActual() != QLatin1String("DEF");
}

// The scheme changes first, then the engine's cached copy, then the figures are read. The bases
// are not handed over again, as withholding does not alter them.
bool TotalizacionCompra::MarcarRetencionIVA(clsDB& db, const QString& proveedor, bool marcada) {
  if (!agregar_) return false;
  if (marcada) {
    if (!RefrescarRetencionProveedor(db, proveedor)) return false;
  } else {
    motor_.EstablecerEsquemaRetencionActual(QStringLiteral("DEF"));
  }
  motor_.RefrescarEsquemaRetencionCache();
  return ActualizarTotalizacion(false);
}

QString TotalizacionCompra::TextoSujetoARetencion(const clsImpuesto& motor) {
  return QStringLiteral("Sujeto a retención de ") + motor.SiglasPredeterminadas();
}
