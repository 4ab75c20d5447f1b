/*
 * Keeps the taxes of one document in memory: a table with an entry per tax, holding its lines,
 * totals and withholding. Inicializar loads the table first; lines then enter through
 * AgregarEditarDatos_Item or CargarDetalleGuardado, which only mark their entry as pending, and
 * Totalizar turns pending entries into totals, shares out the document discount and renews the
 * withholding. Totals can also be set for a whole entry without lines, or restored as they were
 * stored. Positions in the table count from 1, and 0 means none.
 */
#include "taxes/clsImpuesto.h"

#include <stdexcept>

namespace {

QString textoError(qint32 clase) {
  return QStringLiteral("La clase de alícuota %1 no tiene un impuesto vigente.").arg(clase);
}

const QString kDesbordamiento = QStringLiteral("El monto del impuesto excede el rango permitido.");

}  // namespace

// Records the message and returns false, so a bool method fails in one statement; methods that
// return an optional call it and then return nullopt.
bool clsImpuesto::fallar(const QString& mensaje) {
  error_ = mensaje;
  return false;
}

bool clsImpuesto::Inicializar(const std::vector<FilaImpuesto>& filas) {
  tabla_.clear();
  modoGlobal_ = false;
  error_.clear();
  esquemaRetencion_.clear();
  porcentajesRetencion_.clear();
  codigoRetencionCache_.clear();
  fichaRetencionCache_ = -1;
  otroDescuento_ = montoBaseGlobal_ = Monto();
  // A class left without an active rate in this load has no current tax:
  // the positions of an earlier load would point at other rows now.
  for (qint32 c = 0; c < kClases; ++c) {
    idActivoPorClase_[c].clear();
    idPorClase_[c].clear();
    indicePorClase_[c] = 0;
  }
  for (const FilaImpuesto& f : filas) {
    // An active tax of class -1 is accepted: it can be found by its id but never becomes the
    // current tax of a class.
    if (f.activo && (f.indiceClase < -1 || f.indiceClase > 2))
      return fallar(QStringLiteral("El impuesto %1 tiene una clase de alícuota inválida.").arg(f.idImpuesto));
    ImpuestoDocumento i;
    i.fila = f;
    i.predeterminado = f.activo && f.indiceClase == 0;
    tabla_.push_back(std::move(i));
    if (f.activo && f.indiceClase >= 0) {
      // Read after the push_back, so the count is the 1-based position of the row just added. If
      // two active rows share a class, the later one wins.
      indicePorClase_[f.indiceClase] = NumeroImpuestos();
      idPorClase_[f.indiceClase] = f.idImpuesto;
      // Second copy of the id: EstablecerImpuestoPredeterminado changes idPorClase_ for a
      // document, and limpiarAcumulados goes back to this one.
      idActivoPorClase_[f.indiceClase] = f.idImpuesto;
    }
  }
  return true;
}

QString clsImpuesto::NombreClase(qint32 clase) {
  switch (clase) {
    case 0: return QStringLiteral("ALICUOTA GENERAL");
    case 1: return QStringLiteral("ALICUOTA REDUCIDA");
    case 2: return QStringLiteral("ALICUOTA GENERAL MAS ADICIONAL");
    default: return {};
  }
}

QString clsImpuesto::DenominacionDesgloseAdicional(qint32 clase, TasaImpuesto* alicuota) {
  // 10,000,000 hundred-millionths are 0.10, a rate of 10%. Other classes get a zero rate and an
  // empty name.
  if (alicuota) *alicuota = clase == 2 ? TasaImpuesto::desdeCienMillonesimas(10000000) : TasaImpuesto();
  return clase == 2 ? QStringLiteral("IMPUESTO AL LUJO") : QString();
}

// Turns a 1-based position into its entry, null for 0 or past the end. The pointer lasts only
// until the table is reloaded or grows, which EstablecerTotalesGuardados can cause.
const ImpuestoDocumento* clsImpuesto::Posicion(qint32 p) const {
  if (p < 1 || p > NumeroImpuestos()) return nullptr;
  return &tabla_[static_cast<size_t>(p - 1)];
}

// Gives a 1-based position, or 0 when no id matches; with repeated ids the first row is the one
// found.
qint32 clsImpuesto::UbicarIndiceImpuestoPorID(const QString& id) const {
  for (size_t k = 0; k < tabla_.size(); ++k)
    // Ids are typed by users and stored by other programs in any case.
    if (tabla_[k].fila.idImpuesto.compare(id, Qt::CaseInsensitive) == 0) return static_cast<qint32>(k + 1);
  return 0;
}

// idImpuesto goes in and out. When empty, the class decides and -1 counts as class 0; otherwise
// the class is ignored. On success it is rewritten as the table spells it, and on failure it is
// left alone.
const FilaImpuesto* clsImpuesto::ValoresImpuesto(QString& idImpuesto, qint32 clase) const {
  qint32 pos = 0;
  if (idImpuesto.isEmpty()) {
    if (clase == -1) clase = 0;
    if (clase < 0 || clase >= kClases) return nullptr;
    pos = indicePorClase_[clase];
  } else {
    pos = UbicarIndiceImpuestoPorID(idImpuesto);
  }
  const ImpuestoDocumento* i = Posicion(pos);
  if (!i) return nullptr;
  idImpuesto = i->fila.idImpuesto;
  return &i->fila;
}

// An id that is not in the table leaves position 0: class 0 then has no current tax, new lines of
// that class are refused and SiglasPredeterminadas answers "N/A".
void clsImpuesto::EstablecerImpuestoPredeterminado(const QString& id) {
  idPorClase_[0] = id;
  indicePorClase_[0] = UbicarIndiceImpuestoPorID(id);
}

QString clsImpuesto::SiglasPredeterminadas() const {
  const ImpuestoDocumento* i = Posicion(indicePorClase_[0]);
  return i ? i->fila.siglas : QStringLiteral("N/A");
}

TasaImpuesto clsImpuesto::AlicuotaPredeterminada(qint32 clase) const {
  if (clase < 0 || clase >= kClases) return {};
  const ImpuestoDocumento* i = Posicion(indicePorClase_[clase]);
  return i ? i->fila.alicuota : TasaImpuesto();
}

void clsImpuesto::ResetearRenglones() {
  // A new document inherits nothing from the previous one: not its
  // document-level mode, its withholding scheme and party, nor the rounding
  // adjustments it was stored with.
  limpiarAcumulados();
  modoGlobal_ = false;
  otroDescuento_ = montoBaseGlobal_ = Monto();
  esquemaRetencion_.clear();
  porcentajesRetencion_.clear();
  codigoRetencionCache_.clear();
  fichaRetencionCache_ = -1;
  // limpiarAcumulados does not touch these adjustments, so they have to be cleared here.
  for (ImpuestoDocumento& i : tabla_) i.redBI = i.redExento = i.redImpuesto = Monto();
}

// Empties lines and totals but stays in the same document: the rounding adjustments, discount and
// withholding scheme remain. The default tax is saved first because limpiarAcumulados puts back
// the one from the load.
void clsImpuesto::VaciarImpuestos() {
  const QString actual = idPorClase_[0];
  limpiarAcumulados();
  if (actual != idPorClase_[0]) EstablecerImpuestoPredeterminado(actual);
}

void clsImpuesto::limpiarAcumulados() {
  for (ImpuestoDocumento& i : tabla_) {
    i.casosExentos = 0;
    i.totalBaseImponible = i.totalExento = i.totalImpuesto = Monto();
    i.detalles.clear();
    i.pendiente = false;
    i.sinDetalles = false;
    i.totalBaseRetencion = i.montoRetencion = Monto();
    i.alicuotaRetencion = TasaImpuesto();
  }
  // Undoes a default chosen for the document. Callers that read indicePorClase_[0] after this call
  // therefore get the tax set by Inicializar.
  if (idActivoPorClase_[0] != idPorClase_[0]) EstablecerImpuestoPredeterminado(idActivoPorClase_[0]);
}

// Gives a 0-based index into detalles, unlike table positions, and -1 when the line is not there.
qint32 clsImpuesto::ubicarDetalle(const ImpuestoDocumento& i, qint32 renglon) const {
  for (size_t k = 0; k < i.detalles.size(); ++k)
    if (i.detalles[k].renglon == renglon) return static_cast<qint32>(k);
  return -1;
}

// Adds the line to the current tax of the class, or edits it if already there. Only that entry is
// searched, so one line number may stand under several taxes. With soloCantidad the stored prices
// and exempt flag are kept and just the quantity changes.
std::optional<ResultadoRenglonImpuesto> clsImpuesto::AgregarEditarDatos_Item(bool soloCantidad, const Monto& precio,
                                                                             const Monto& cantidad, qint32 renglon,
                                                                             bool esExento, qint32 claseI) {
  error_.clear();
  if (claseI < 0 || claseI >= kClases) {
    fallar(textoError(claseI));
    return std::nullopt;
  }
  const qint32 pos = indicePorClase_[claseI];
  if (pos < 1 || pos > NumeroImpuestos()) {
    fallar(textoError(claseI));
    return std::nullopt;
  }
  ImpuestoDocumento& imp = tabla_[static_cast<size_t>(pos - 1)];
  // Work on a copy: a line whose figures overflow leaves the document as it was.
  const qint32 k = ubicarDetalle(imp, renglon);
  DetalleImpuesto d = k >= 0 ? imp.detalles[static_cast<size_t>(k)] : DetalleImpuesto{};
  d.renglon = renglon;
  d.cantidad = cantidad;
  if (!soloCantidad) {
    d.exento = esExento;
    d.precioBase = esExento ? Monto() : precio;
    d.precioExento = esExento ? precio : Monto();
  }
  // Price 100, quantity 3 and a 16% rate give base 300 and tax 48. If the line is exempt its base
  // price is zero, so the 300 goes to the exempt amount and the tax is zero.
  const auto base = d.precioBase.multiplicar(d.cantidad);
  const auto exento = d.precioExento.multiplicar(d.cantidad);
  const auto impuesto = base ? imp.fila.alicuota.aplicar(*base) : std::nullopt;
  if (!base || !exento || !impuesto) {
    fallar(kDesbordamiento);
    return std::nullopt;
  }
  d.baseLinea = *base;
  d.exentoLinea = *exento;
  d.impuestoLinea = *impuesto;
  if (k >= 0)
    imp.detalles[static_cast<size_t>(k)] = d;
  else
    imp.detalles.push_back(d);
  // From here the lines govern the entry, even if its totals had been set without them; they are
  // added up in the next Totalizar.
  imp.sinDetalles = false;
  imp.pendiente = true;
  return ResultadoRenglonImpuesto{d.impuestoLinea, imp.fila.alicuota};
}

// Restores a line with its stored amounts instead of computing them, so old roundings survive. It
// leaves the entry pending; calling EstablecerTotalesGuardados after the lines clears that mark
// and lets the stored totals stand.
bool clsImpuesto::CargarDetalleGuardado(qint32 renglon, const QString& idImpuesto, const Monto& cantidad,
                                        const Monto& base, const Monto& exento, const Monto& impuesto) {
  const qint32 pos = UbicarIndiceImpuestoPorID(idImpuesto);
  if (pos == 0) return fallar(QStringLiteral("El impuesto %1 no existe.").arg(idImpuesto));
  ImpuestoDocumento& imp = tabla_[static_cast<size_t>(pos - 1)];
  DetalleImpuesto d;
  d.renglon = renglon;
  d.cantidad = cantidad;
  // The flag is not received but deduced: any exempt amount other than zero, negative ones
  // included, makes the line exempt.
  d.exento = !exento.esCero();
  if (!cantidad.esCero()) {
    // Unit prices are worked back so that a later change of quantity alone can compute the line:
    // base 300 with quantity 3 gives 100. A quantity of zero is skipped, as it cannot divide.
    d.precioBase = base.dividir(cantidad).value_or(Monto());
    d.precioExento = exento.dividir(cantidad).value_or(Monto());
  }
  d.baseLinea = base;
  d.exentoLinea = exento;
  d.impuestoLinea = impuesto;
  const qint32 k = ubicarDetalle(imp, renglon);
  if (k >= 0)
    imp.detalles[static_cast<size_t>(k)] = d;
  else
    imp.detalles.push_back(d);
  imp.sinDetalles = false;
  imp.pendiente = true;
  return true;
}

// Every entry is searched because the line may stand under several taxes; those that lose it
// become pending.
void clsImpuesto::EliminarDetalle_Renglon(qint32 renglon) {
  for (ImpuestoDocumento& i : tabla_) {
    const qint32 k = ubicarDetalle(i, renglon);
    if (k < 0) continue;
    i.detalles.erase(i.detalles.begin() + k);
    i.pendiente = true;
  }
}

// Renumbering moves no amount, so nothing becomes pending. The new number must not be in use
// within the same entry, since ubicarDetalle stops at the first match.
void clsImpuesto::CambiarDetalleRenglon(qint32 viejo, qint32 nuevo) {
  for (ImpuestoDocumento& i : tabla_) {
    const qint32 k = ubicarDetalle(i, viejo);
    if (k >= 0) i.detalles[static_cast<size_t>(k)].renglon = nuevo;
  }
}

// The pointers go into the entries' own vectors and are valid only until lines are added or
// removed. posiciones, if given, is appended to in step with the result, with 1-based positions.
std::vector<const DetalleImpuesto*> clsImpuesto::DetallesRenglon(qint32 renglon, std::vector<qint32>* posiciones) const {
  std::vector<const DetalleImpuesto*> r;
  for (size_t p = 0; p < tabla_.size(); ++p) {
    const qint32 k = ubicarDetalle(tabla_[p], renglon);
    if (k < 0) continue;
    r.push_back(&tabla_[p].detalles[static_cast<size_t>(k)]);
    if (posiciones) posiciones->push_back(static_cast<qint32>(p + 1));
  }
  return r;
}

Monto clsImpuesto::TotalImpuestoPorRenglon(qint32 renglon) const {
  Monto t;
  for (const DetalleImpuesto* d : DetallesRenglon(renglon)) t = t.sumar(d->impuestoLinea).value_or(t);
  return t;
}

// Adds the rates of the taxes under which the line is not exempt: 16% and 15% make 31%.
TasaImpuesto clsImpuesto::AlicuotaCompuesta(qint32 renglon) const {
  TasaImpuesto t;
  std::vector<qint32> pos;
  const auto ds = DetallesRenglon(renglon, &pos);
  for (size_t k = 0; k < ds.size(); ++k)
    if (!ds[k]->exento) t = t + tabla_[static_cast<size_t>(pos[k] - 1)].fila.alicuota;
  return t;
}

// Entries without lines are passed over: their totals were set directly, and adding up no lines
// would turn them into zero.
void clsImpuesto::marcarTodos() {
  for (ImpuestoDocumento& i : tabla_)
    if (!i.detalles.empty()) i.pendiente = true;
}

void clsImpuesto::EstablecerOtroDescuento(const Monto& descuento) {
  // Setting the same discount again must not mark anything, or totals restored as stored would be
  // replaced by computed ones.
  if (descuento == otroDescuento_) return;
  otroDescuento_ = descuento;
  marcarTodos();
}

bool clsImpuesto::EstablecerTotalesGuardados(const QString& idImpuesto, const TasaImpuesto& alicuota,
                                             const Monto& base, const Monto& exento, const Monto& impuesto,
                                             const Monto& redBI, const Monto& redExento, const Monto& redImpuesto) {
  qint32 pos = UbicarIndiceImpuestoPorID(idImpuesto);
  if (pos == 0) {
    // A rate no longer in the table: the document keeps it as stored.
    ImpuestoDocumento i;
    i.fila.idImpuesto = idImpuesto;
    i.fila.alicuota = alicuota;
    i.fila.activo = false;
    i.fila.visible = false;
    tabla_.push_back(std::move(i));
    // The reference to the entry is taken below, after the push_back, because growing the vector
    // may move its elements.
    pos = NumeroImpuestos();
  }
  ImpuestoDocumento& i = tabla_[static_cast<size_t>(pos - 1)];
  i.redBI = redBI;
  i.redExento = redExento;
  i.redImpuesto = redImpuesto;
  // The document shows the totals it was stored with, its lines loaded or
  // not: they are computed again only once a line changes.
  i.sinDetalles = i.detalles.empty();
  i.pendiente = false;
  i.totalBaseImponible = base;
  i.totalExento = exento;
  i.totalImpuesto = impuesto;
  if (i.sinDetalles) {
    // With no lines to count, a non-zero exempt amount stands for one exempt case.
    i.casosExentos = exento.esCero() ? 0 : 1;
  } else {
    i.casosExentos = 0;
    for (const DetalleImpuesto& d : i.detalles)
      if (d.exento) ++i.casosExentos;
  }
  return true;
}

// Adds up the lines in local variables and writes the entry at the end, so an overflow leaves the
// former totals in place and the entry still pending.
bool clsImpuesto::totalizar(ImpuestoDocumento& i, const Monto& descuentoBase, const Monto& descuentoExento) {
  qint32 exentos = 0;
  Monto base, exento, impuesto;
  for (const DetalleImpuesto& d : i.detalles) {
    // By the line's flag: a returned (negative) exempt line is still exempt.
    if (d.exento) ++exentos;
    const auto b = base.sumar(d.baseLinea), e = exento.sumar(d.exentoLinea), t = impuesto.sumar(d.impuestoLinea);
    if (!b || !e || !t) return fallar(kDesbordamiento);
    base = *b;
    exento = *e;
    impuesto = *t;
  }
  // Without a discount the tax is the sum of the line taxes, each already rounded. With one it is
  // computed afresh on the reduced base: base 300 less 30 at 16% gives 270 and 43.20.
  if (!descuentoBase.esCero()) {
    const auto b = base.restar(descuentoBase);
    const auto t = b ? i.fila.alicuota.aplicar(*b) : std::nullopt;
    if (!t) return fallar(kDesbordamiento);
    base = *b;
    impuesto = *t;
  }
  if (!descuentoExento.esCero()) {
    const auto e = exento.restar(descuentoExento);
    if (!e) return fallar(kDesbordamiento);
    exento = *e;
  }
  i.casosExentos = exentos;
  i.totalBaseImponible = base;
  i.totalExento = exento;
  i.totalImpuesto = impuesto;
  i.pendiente = false;
  // The withholding is taken on the tax the document shows, with its
  // rounding adjustment, as every other refresh of the scheme does.
  retener(i, true);
  return true;
}

namespace {

// discount x part / whole, half to even to the fourth decimal.
qint64 proporcion(qint64 descuento, qint64 parte, qint64 todo) {
  const __int128 n = static_cast<__int128>(descuento) * parte;
  __int128 q = n / todo, r = n % todo;
  if (r != 0) {
    const bool negativo = (n < 0) != (todo < 0);
    const __int128 r2 = (r < 0 ? -r : r) * 2, t = todo < 0 ? -todo : todo;
    if (r2 > t || (r2 == t && (q % 2 != 0))) q += negativo ? -1 : 1;
  }
  return static_cast<qint64>(q);
}

}  // namespace

// In global mode the totals are left as they are. Otherwise an entry that overflows does not stop
// the others: they are still totalled and the result is false.
bool clsImpuesto::Totalizar() {
  if (modoGlobal_) return true;
  error_.clear();
  bool ok = true;
  if (otroDescuento_.esCero()) {
    for (ImpuestoDocumento& i : tabla_)
      if (i.pendiente && !totalizar(i, Monto(), Monto())) ok = false;
    return ok;
  }
  // The document discount is shared among the taxable bases and exempt
  // amounts of every tax in proportion to each, so that together they lose
  // exactly the discount once (each part's share rounded on the running
  // sum). Any line changed moves every share: every tax is totalled again.
  bool alguno = false;
  for (const ImpuestoDocumento& i : tabla_) alguno = alguno || i.pendiente;
  if (!alguno) return true;
  struct Partes {
    ImpuestoDocumento* impuesto;
    __int128 base;
    __int128 exento;
  };
  std::vector<Partes> partes;
  // Raw ten-thousandths are added in 128 bits so the sums can be compared with the 64-bit range
  // before they are narrowed.
  __int128 todo = 0;
  for (ImpuestoDocumento& i : tabla_) {
    if (i.detalles.empty()) continue;
    __int128 base = 0, exento = 0;
    for (const DetalleImpuesto& d : i.detalles) {
      base += d.baseLinea.diezmilesimas();
      exento += d.exentoLinea.diezmilesimas();
    }
    partes.push_back({&i, base, exento});
    todo += base + exento;
  }
  // Rules out the division by zero in proporcion and makes the narrowing casts in tomar exact.
  bool enRango = todo != 0 && todo <= INT64_MAX && todo >= INT64_MIN;
  for (const Partes& p : partes)
    enRango = enRango && p.base <= INT64_MAX && p.base >= INT64_MIN && p.exento <= INT64_MAX && p.exento >= INT64_MIN;
  if (!enRango) {
    // Nothing to take the discount from (or past what money holds).
    for (const Partes& p : partes)
      if (!totalizar(*p.impuesto, Monto(), Monto())) ok = false;
    return ok;
  }
  const qint64 descuento = otroDescuento_.diezmilesimas();
  qint64 acumulado = 0, dado = 0;
  const auto tomar = [&](__int128 parte) {
    acumulado += static_cast<qint64>(parte);
    const qint64 hasta = proporcion(descuento, acumulado, static_cast<qint64>(todo));
    const qint64 cuota = hasta - dado;
    dado = hasta;
    return Monto::desdeDiezmilesimas(cuota);
  };
  for (const Partes& p : partes) {
    // Two separate statements because tomar carries its state from call to call: the order of
    // evaluation inside one argument list is not fixed, and it decides which part takes the
    // rounding.
    const Monto dBase = tomar(p.base);
    const Monto dExento = tomar(p.exento);
    if (!totalizar(*p.impuesto, dBase, dExento)) ok = false;
  }
  return ok;
}

namespace {

// Adds the amount that f picks from each entry. An addend that would overflow the running total is
// left out.
template <typename F>
Monto sumar(const std::vector<ImpuestoDocumento>& t, F f) {
  Monto s;
  for (const ImpuestoDocumento& i : t) s = s.sumar(f(i)).value_or(s);
  return s;
}

}  // namespace

// With r, the rounding adjustment of each entry is added to its total; the other totals below
// follow the same convention.
Monto clsImpuesto::TotalImpuestoGlobal(bool r) const {
  return sumar(tabla_, [r](const ImpuestoDocumento& i) { return r ? i.totalImpuesto + i.redImpuesto : i.totalImpuesto; });
}

Monto clsImpuesto::TotalExentoGlobal(bool r) const {
  return sumar(tabla_, [r](const ImpuestoDocumento& i) { return r ? i.totalExento + i.redExento : i.totalExento; });
}

Monto clsImpuesto::TotalBaseImponibleGlobal(bool r) const {
  return sumar(tabla_,
               [r](const ImpuestoDocumento& i) { return r ? i.totalBaseImponible + i.redBI : i.totalBaseImponible; });
}

// Goes by the class of the row, so it takes in every entry of that class and not only its current
// tax.
Monto clsImpuesto::TotalImpuestoClase(qint32 c, bool r) const {
  return sumar(tabla_, [c, r](const ImpuestoDocumento& i) {
    if (i.fila.indiceClase != c) return Monto();
    return r ? i.totalImpuesto + i.redImpuesto : i.totalImpuesto;
  });
}

Monto clsImpuesto::TotalBaseImponibleClase(qint32 c, bool r) const {
  return sumar(tabla_, [c, r](const ImpuestoDocumento& i) {
    if (i.fila.indiceClase != c) return Monto();
    return r ? i.totalBaseImponible + i.redBI : i.totalBaseImponible;
  });
}

Monto clsImpuesto::MontoTotalConImpuestosAplicados(bool r) const {
  return TotalImpuestoGlobal(r) + TotalExentoGlobal(r) + TotalBaseImponibleGlobal(r);
}

qint32 clsImpuesto::AlicuotasAplicadas() const {
  qint32 n = 0;
  for (const ImpuestoDocumento& i : tabla_)
    if (i.ocurrencias() > 0) ++n;
  return n;
}

// Lines are negated along with the totals, so that adding them up again later gives the same sign.
bool clsImpuesto::InvertirSigno() {
  try {
    for (ImpuestoDocumento& i : tabla_) {
      i.totalBaseImponible = -i.totalBaseImponible;
      i.totalExento = -i.totalExento;
      i.totalImpuesto = -i.totalImpuesto;
      for (DetalleImpuesto& d : i.detalles) {
        // The price changes sign and the quantity does not, which keeps price times quantity equal
        // to the negated line amount.
        d.precioBase = -d.precioBase;
        d.precioExento = -d.precioExento;
        d.baseLinea = -d.baseLinea;
        d.exentoLinea = -d.exentoLinea;
        d.impuestoLinea = -d.impuestoLinea;
      }
    }
  } catch (const std::overflow_error&) {
    return fallar(kDesbordamiento);
  }
  return true;
}

// ---- document-level amounts

bool clsImpuesto::EstablecerImpuestoGlobal(qint32 posicion, bool limpiar, const Monto& base, const Monto& exento) {
  if (posicion < 1 || posicion > NumeroImpuestos())
    return fallar(QStringLiteral("No hay impuesto en la posición %1.").arg(posicion));
  ImpuestoDocumento& i = tabla_[static_cast<size_t>(posicion - 1)];
  if (limpiar || (base.esCero() && exento.esCero())) {
    i.casosExentos = 0;
    i.totalBaseImponible = i.totalExento = i.totalImpuesto = Monto();
    i.sinDetalles = false;
    i.pendiente = false;
    return true;
  }
  // Computed before anything is written, so an overflow leaves the entry unchanged. A base of 200
  // at 8% gives a tax of 16.
  const auto impuesto = i.fila.alicuota.aplicar(base);
  if (!impuesto) return fallar(kDesbordamiento);
  if (!exento.esCero()) i.casosExentos = 1;
  i.totalExento = exento;
  i.totalBaseImponible = base;
  i.totalImpuesto = *impuesto;
  // The totals stand for the document: no line recomputes them.
  i.sinDetalles = true;
  i.pendiente = false;
  return true;
}

// Without resetear only the figure is recorded. With it, all entries are emptied and the amount
// goes as taxable base to the default tax of the load; if class 0 has no tax, the position is 0
// and the call fails.
bool clsImpuesto::EstablecerMontoGlobal(const Monto& valor, bool resetear) {
  montoBaseGlobal_ = valor;
  if (!resetear) return true;
  limpiarAcumulados();
  return EstablecerImpuestoGlobal(indicePorClase_[0], false, montoBaseGlobal_, Monto());
}

// Like EstablecerMontoGlobal but with the exempt part apart. The sum is checked first, so an
// overflow changes nothing.
bool clsImpuesto::EstablecerMontoBIExento(const Monto& base, const Monto& exento, bool resetear) {
  const auto suma = base.sumar(exento);
  if (!suma) return fallar(kDesbordamiento);
  montoBaseGlobal_ = *suma;
  if (!resetear) return true;
  limpiarAcumulados();
  return EstablecerImpuestoGlobal(indicePorClase_[0], false, base, exento);
}

bool clsImpuesto::EstablecerBaseImponibleClases(const Monto& exento, const Monto& general, const Monto& reducida,
                                                const Monto& adicional) {
  bool ok = true;
  const Monto bases[kClases] = {general, reducida, adicional};
  for (qint32 c = 0; c < kClases; ++c) {
    const qint32 pos = UbicarIndiceImpuestoPorID(idPorClase_[c]);
    if (pos == 0 || idPorClase_[c].isEmpty()) continue;
    // The exempt amount travels only with class 0, so it is counted once. General 100, reduced 50
    // and exempt 20 give one entry with 100 and 20 and another with 50; a class with zero amounts
    // has its entry cleared.
    if (!EstablecerImpuestoGlobal(pos, false, bases[c], c == 0 ? exento : Monto())) ok = false;
  }
  // EstablecerImpuestoGlobal does not compute withholding, so it is renewed once, after all the
  // classes have their new tax.
  RefrescarEsquemaRetencionCache();
  return ok;
}

std::optional<ImpuestoUnico> clsImpuesto::UnicoImpuestoUnicaAlicuota(bool ignorarCasosExentos) {
  // Pending lines must be totalled first, because the exempt counts read below are written by that
  // step.
  Totalizar();
  if (tabla_.empty()) return std::nullopt;
  const ImpuestoDocumento* elegido = nullptr;
  bool detenido = false;
  size_t k = 0;
  for (; k < tabla_.size(); ++k) {
    const ImpuestoDocumento& i = tabla_[k];
    const qint32 n = i.ocurrencias();
    if (n == 0) continue;
    // The entry is uniform, all taxable or all exempt, and ends the search; the check after the
    // loop then rejects the document if a later entry is in use.
    if (i.casosExentos == 0 || i.casosExentos == n) {
      elegido = &i;
      detenido = true;
      break;
    }
    // Here the entry mixes taxable and exempt cases, which is accepted only when the caller chose
    // to ignore the exempt ones.
    if (!ignorarCasosExentos) return std::nullopt;
    elegido = &i;
  }
  if (!elegido) return std::nullopt;
  if (detenido)
    for (size_t j = k + 1; j < tabla_.size(); ++j)
      if (tabla_[j].ocurrencias() > 0) return std::nullopt;
  return ImpuestoUnico{elegido->fila.idImpuesto, elegido->fila.alicuota,
                       elegido->casosExentos == elegido->ocurrencias(), elegido->fila.siglas};
}

// ---- withholding

void clsImpuesto::retener(ImpuestoDocumento& i, bool conRedondeo) const {
  if (i.alicuotaRetencion.esCero()) {
    i.totalBaseRetencion = i.montoRetencion = Monto();
    return;
  }
  const auto impuesto = conRedondeo ? i.totalImpuesto.sumar(i.redImpuesto) : std::optional<Monto>(i.totalImpuesto);
  const auto base = impuesto ? impuesto->redondearComprobado(decimalesMoneda_) : std::nullopt;
  i.totalBaseRetencion = base.value_or(Monto());
  i.montoRetencion = i.alicuotaRetencion.aplicar(i.totalBaseRetencion).value_or(Monto());
}

void clsImpuesto::aplicarRetenciones(bool conRedondeo) {
  for (ImpuestoDocumento& i : tabla_) {
    if (esquemaRetencion_.isEmpty()) {
      i.alicuotaRetencion = TasaImpuesto();
    } else {
      const auto p = porcentajesRetencion_.find(i.fila.idImpuesto);
      // A tax that the scheme does not name withholds nothing.
      i.alicuotaRetencion = p == porcentajesRetencion_.end() ? TasaImpuesto() : p->second;
    }
    retener(i, conRedondeo);
  }
}

// Having no scheme is kept as an empty string inside and shown as "DEF" outside; the setters turn
// "DEF" back into empty.
QString clsImpuesto::EsquemaRetencionActual() const {
  return esquemaRetencion_.isEmpty() ? QStringLiteral("DEF") : esquemaRetencion_;
}

// Only changes the scheme and forgets the party. The rates and amounts already in the entries stay
// until aplicarRetenciones runs.
void clsImpuesto::EstablecerEsquemaRetencionActual(const QString& esquema) {
  codigoRetencionCache_.clear();
  fichaRetencionCache_ = -1;
  if (esquema != esquemaRetencion_) porcentajesRetencion_.clear();
  esquemaRetencion_ = esquema == QStringLiteral("DEF") ? QString() : esquema;
}

// Sets scheme and percentages together and applies them at once. With "DEF" the percentages are
// dropped, so every entry's withholding becomes zero.
void clsImpuesto::AplicarEsquemaRetencion(const QString& esquema, const std::map<QString, TasaImpuesto>& porcentajes) {
  esquemaRetencion_ = esquema == QStringLiteral("DEF") ? QString() : esquema;
  porcentajesRetencion_ = esquemaRetencion_.isEmpty() ? std::map<QString, TasaImpuesto>() : porcentajes;
  aplicarRetenciones(true);
}

// Forgets the remembered party but keeps scheme and percentages, which are applied again to the
// current totals.
void clsImpuesto::RefrescarEsquemaRetencionCache() {
  codigoRetencionCache_.clear();
  fichaRetencionCache_ = -1;
  aplicarRetenciones(true);
}

void clsImpuesto::RecordarParteRetencion(qint32 ficha, const QString& codigo) {
  fichaRetencionCache_ = ficha;
  codigoRetencionCache_ = codigo;
}

// Matches only while a scheme is set and both ficha and code equal the last ones recorded.
bool clsImpuesto::ParteRetencionEnCache(qint32 ficha, const QString& codigo) const {
  return !esquemaRetencion_.isEmpty() && ficha == fichaRetencionCache_ && codigo == codigoRetencionCache_;
}

Monto clsImpuesto::TotalRetenciones() const {
  return sumar(tabla_, [](const ImpuestoDocumento& i) { return i.montoRetencion; });
}

Monto clsImpuesto::TotalRetencionClase(qint32 c) const {
  return sumar(tabla_, [c](const ImpuestoDocumento& i) { return i.fila.indiceClase == c ? i.montoRetencion : Monto(); });
}

// Base 300 plus tax 48, less 36 withheld and 6 of retencionISLR, gives 306. The last amount is
// subtracted whatever incluirRetencion says.
Monto clsImpuesto::MontoTotalConImpuestosAplicados(bool incluirRedondeo, bool incluirRetencion,
                                                   const Monto& retencionISLR) const {
  Monto t = MontoTotalConImpuestosAplicados(incluirRedondeo);
  if (incluirRetencion) t = t - TotalRetenciones();
  return t - retencionISLR;
}

// Restores a withholding as stored, without computing it. The tax must be in the table, so one no
// longer listed has to be added first through EstablecerTotalesGuardados. A later
// aplicarRetenciones replaces these figures with those of the scheme in force.
bool clsImpuesto::EstablecerRetencionGuardada(const QString& idImpuesto, const Monto& base,
                                              const TasaImpuesto& alicuota, const Monto& monto) {
  const qint32 pos = UbicarIndiceImpuestoPorID(idImpuesto);
  if (pos == 0) return fallar(QStringLiteral("El impuesto %1 no existe.").arg(idImpuesto));
  ImpuestoDocumento& i = tabla_[static_cast<size_t>(pos - 1)];
  i.totalBaseRetencion = base;
  i.alicuotaRetencion = alicuota;
  i.montoRetencion = monto;
  return true;
}
