/*
 * Holds the lines of one goods entry or exit and prepares them for posting. A line goes from the
 * caller's data through cargar into staging_, then into lineas_, and registrarImpuesto records its
 * tax. The line number, counted from 1, also links the line to its tax details and its serials, so
 * a change of numbering must reach all three. indice_ only serves merging and is rebuilt when
 * marked stale. Before posting, RevisarAntesDePostear builds the opposite lines and checks serials
 * and lots; DocumentoConOpuestos then makes the document and ValidarConCapasNuevas posts it in one
 * transaction.
 */
#include "clsRenglonESInventario.h"

#include "taxes/ImpuestoEnCentimos.h"

#include <limits>
#include <stdexcept>

#include <tuple>

#include "DocumentoEntradaSalida.h"
#include "RegistroServicios.h"
#include "RestriccionesSQL.h"
#include "ServiciosCompania.h"
#include "ServiciosEntradaSalidaInventario.h"
#include "ServiciosSeguridad.h"
#include "campos/ReglasCampos.h"
#include "clsDB.h"
#include "clsSQLSyntaxEngine.h"
#include "stock/UnidadesInventario.h"
#include "taxes/ImpuestoEnCentimos.h"
#include "campos/AjustesCampos.h"
#include "mensajes/ServicioMensajes.h"
#include "numeros/EnteroAncho.h"
#include "stock/CapasInventario.h"
#include "stock/CostosImportacion.h"

namespace {

// A whole number of the quantity, halves to even.
qint32 entero(const Monto& m) {
  const std::optional<qint32> e = m.aEntero32();
  if (!e) throw std::overflow_error("la cantidad no cabe en un número entero");
  return *e;
}

// base x percentage / 100 in one step: exact, then half to even to the
// four decimals of money.
Monto porcentajeDe(const Monto& base, const Monto& porcentaje) {
  using entero_ancho::i128;
  // Both factors are in ten-thousandths, so the product carries the scale twice, and 128 bits keep
  // it exact. 12.5 % of 100.00 is 1,000,000 x 125,000 = 125,000,000,000; divided by 10,000 x 100
  // that is 125,000, or 12.5000.
  const i128 p = static_cast<i128>(base.diezmilesimas()) * porcentaje.diezmilesimas();
  const i128 q = entero_ancho::dividirMitadPar(p, static_cast<i128>(Monto::kEscala) * 100);
  if (!entero_ancho::cabeEn64(q)) throw std::overflow_error("el descuento excede el rango de montos");
  return Monto::desdeDiezmilesimas(static_cast<qint64>(q));
}

void avisar(const QString& texto) { ServicioMensajes::MsgBox(texto, vb::OKOnly | vb::Exclamation, QString()); }

QString inventarioActual() { return Servicio<ServiciosCompania>()->DatosCompania().Inv; }

}  // namespace

// Null look-ups or tax engine are replaced by plain ones, so the other methods use them without a
// test. The forced ActualizarImpuesto fills the cached rate before any line exists. Limpiar comes
// last because it works on impuesto_ and seriales_.
clsRenglonESInventario::clsRenglonESInventario(std::shared_ptr<clsImpuesto> impuesto,
                                               std::shared_ptr<IConsultasMercancia> consultas, QString inventario)
    : impuesto_(impuesto ? std::move(impuesto) : std::make_shared<clsImpuesto>()),
      consultas_(consultas ? std::move(consultas) : std::make_shared<IConsultasMercancia>()),
      inventario_(inventario.isEmpty() ? inventarioActual() : std::move(inventario)) {
  FormatoMoneda = AjustesCampos().sDefaultMascaraMoneda;
  FormatoMonedaExt = FormatoMoneda;
  QString general;
  ActualizarImpuesto(general, true);
  Limpiar();
}

// Import mode and DesdeTraslado are not reset here: they belong to the window's way of working and
// outlive a document. A caller that needs them off has to say so, as CambiarMercanciaMismoPrecio
// does for import mode.
void clsRenglonESInventario::Limpiar() {
  PedidoVWEB.clear();
  ProveedorVWEB.clear();
  IngresoVWEB = 0;
  VentaVWEB = 0;
  RestringidoVWEB = false;
  exencionPreguntada_ = false;
  lineas_.clear();
  indice_.clear();
  indiceAlDia_ = true;
  staging_ = LineaMovimientoInventario{};
  impuesto_->ResetearRenglones();
  cargosImponibles_ = cargosNoImponibles_ = Monto();
  // A new document starts without the opposite lines or serials of the
  // last one, an exchange's included.
  RenglonesOpuestos.reset();
  opuestosFijos_ = false;
  seriales_->Limpiar();
}

// ---- building the lines

bool clsRenglonESInventario::CargarLineaMovimiento(DatosLineaMercancia& d) { return cargar(d); }

// Builds the line in staging_ and leaves lineas_ alone; Agregar and Editar move it out and empty
// staging_ again. The tax is left at zero, because registrarImpuesto can only work it out once the
// line has its number. A quantity too large for a whole number throws before staging_ is written.
bool clsRenglonESInventario::cargar(DatosLineaMercancia& d) {
  // Every line starts from an empty record: nothing of the line stored
  // before (its lot, expiry, label choice, stock balance) reaches this one.
  LineaMovimientoInventario l;
  l.vwebCantidad = d.vwebCantidad;
  l.vwebidMovimientoInventario = d.vwebMI;
  l.idItem = d.idItem;
  l.idUnidad = d.Unidad;
  l.Descripcion = d.Descripcion;
  l.idLista = d.idLista;
  l.Cant = d.Cant;
  l.ClaseI = d.ClaseI;
  l.idDeposito = d.idDeposito;
  l.AlicuotaImpuesto = d.AlicuotaImpuesto;
  l.Exento = d.Exento;
  l.CostoImportacion = d.CostoImportacion;
  l.ModoCantidad = d.ModoCant;
  if (modoImportado_) {
    // Costed from the foreign FOB price alone: the freight, insurance,
    // other costs and customs percentages come later, spread over the
    // document's lines.
    typeCostoImportacion& c = l.CostoImportacion;
    c.EsImportado = true;
    c.Ext_CostoModalidad = 0;
    c.Ext_CostoUnitarioFOB = d.PrecioUnitario;
    c.Ext_CostoUnitarioFlete = c.Ext_CostoUnitarioSeguro = c.Ext_CostoUnitarioOtros = Monto();
    c.Ext_PorcentajeSeguro = TasaImpuesto();
    c.Ext_ModoCalculoFlete = 0;
    c.Imp_PctArancel = c.Imp_PctNac = c.Imp_PctNac2 = TasaImpuesto();
    c.Ext_CostoUnitario = d.PrecioUnitario;
    c = CostosImportacion::CalcularCostoImportacion(c, false);
    // The line is costed at the nationalised figure while the FOB price stays in CostoImportacion.
    // DevolverLineaEntrada hands back that FOB price, so a line loaded for editing and stored
    // again is not costed twice.
    l.CostoUnitario = CostosImportacion::CostoNacionalizado(c, true);
    l.DescuentoUnitario = Monto();
  } else {
    l.CostoUnitario = d.PrecioUnitario;
    l.DescuentoUnitario = d.Descuento;
  }
  l.CostoModificadoManual = d.PrecioModificadoManual;
  l.Entrada = d.Entrada;
  l.RequiereSeriales = d.RequiereSerial;
  // A line without lot moves the default one; it is kept in lots only when
  // its department keeps lots and a lot of its own was given.
  l.ItemCapaCodigo = d.Capa.isEmpty() ? CapasInventario::kCapaPredeterminada : d.Capa;
  if (l.ItemCapaCodigo != CapasInventario::kCapaPredeterminada) {
    const IConsultasMercancia::Capas capas = consultas_->CapasDepartamento(l.idItem);
    l.AplicaCapas = capas.AplicaCapas;
    l.AplicaCapasPerecedero = capas.AplicaCapas && capas.AplicaCapasPerecedero;
  }
  // An exit keeps this state, since CapasOK returns at once for it. For an entry CapasOK sets
  // every line back to unchecked and has its lot decided again.
  l.EstadoCapa = l.AplicaCapas ? LineaMovimientoInventario::kCapaExistente : LineaMovimientoInventario::kCapaSinRevisar;
  l.DescuentoTotal = l.DescuentoUnitario * l.Cant;
  l.CostoTotal = l.CostoUnitario * l.Cant;
  l.Patron.idPatron = d.idPatron;
  // Rounded to a whole number, halves to even: 2.5 units give 2 and 3.5 give 4.
  l.Patron.Cantidad = entero(l.Cant);
  if (d.idPatron.isEmpty()) {
    l.Patron.C.fill(0);
  } else {
    l.Patron.C = d.Patron;
    l.DescripcionPatron = consultas_->DescripcionPatron(l.Patron);
  }
  staging_ = std::move(l);
  d.Impuesto = Monto();
  return true;
}

// Returns the number of the line that took the goods, or 0 when refused. condensar goes in as the
// wish to merge with an equal line and comes back as what happened; with false a new line is
// added. An exception leaves the lines as they were.
qint32 clsRenglonESInventario::Agregar(DatosLineaMercancia& d, bool& condensar) {
  if (RestringidoVWEB) {
    avisar(QStringLiteral("Esta modalidad de operación no permite agregar nuevos renglones de forma manual.\n\nSi "
                          "desea agregar gastos como flete o transporte utilice el boton \"Subtotales\""));
    condensar = false;
    return 0;
  }
  // -1 asks for the item's own tax class. The answer is written to d, so the caller sees the class
  // that was used.
  if (d.ClaseI == -1) d.ClaseI = consultas_->ClaseImpuestoItem(d.idItem);
  if (!cargar(d)) {
    condensar = false;
    return 0;
  }
  LineaMovimientoInventario nueva = std::move(staging_);
  staging_ = LineaMovimientoInventario{};
  // Taken now because nueva is moved into the list further down, and the index still needs its key
  // after that.
  const ClaveLineaMercancia clave = ClaveLineaMercancia::De(nueva);
  qint32 k = 0;
  if (condensar && !lineas_.isEmpty()) k = buscarParaCondensar(clave);
  condensar = k > 0;

  if (condensar) {
    // Worked out on a copy: a figure out of range leaves the line as it was.
    const LineaMovimientoInventario antes = lineas_[k - 1];
    LineaMovimientoInventario m = antes;
    m.Cant = m.Cant + nueva.Cant;
    // Unit cost and unit discount stay those of the stored line; only the totals follow the joined
    // quantity. 3 units at 10.00 joined by 2 more give 5 units and 50.00.
    m.CostoTotal = m.CostoUnitario * m.Cant;
    m.DescuentoTotal = m.DescuentoUnitario * m.Cant;
    if (!m.Patron.idPatron.isEmpty()) {
      m.Patron.Cantidad = entero(m.Cant);
      for (int c = 1; c <= DatosPatron::kCeldas; ++c) {
        // Added in 64 bits, so that a sum beyond 32 bits can be seen and refused and does not wrap
        // around.
        const qint64 suma = static_cast<qint64>(m.Patron.celda(c)) + nueva.Patron.celda(c);
        if (suma > std::numeric_limits<qint32>::max() || suma < std::numeric_limits<qint32>::min())
          throw std::overflow_error("una celda del patrón excede su rango");
        m.Patron.celda(c) = static_cast<qint32>(suma);
      }
      m.DescripcionPatron = consultas_->DescripcionPatron(m.Patron);
    }
    lineas_[k - 1] = m;
    try {
      // Only the quantity changed, so the line keeps the rate it has and just its tax amount is
      // worked out again.
      registrarImpuesto(k, true);
    } catch (...) {
      lineas_[k - 1] = antes;
      throw;
    }
    // A negative quantity can bring the line down to zero or less. Such a line takes no further
    // merges, but the index still points to it, so it is marked for rebuilding.
    if (m.Cant <= Monto()) indiceAlDia_ = false;
    return k;
  }

  if (Renglones() >= kMaximoRenglones) throw std::length_error("el documento no admite más renglones");
  nueva.Componentes = consultas_->Componentes(nueva.idItem);
  const bool objetivo = nueva.Cant > Monto();
  lineas_.append(std::move(nueva));
  const qint32 n = Renglones();
  try {
    // registrarImpuesto reads the line from lineas_ by number, so the append has to come first and
    // is undone if the tax fails.
    registrarImpuesto(n, false);
  } catch (...) {
    lineas_.removeLast();
    throw;
  }
  // The first line with a given key stays the merge target, the same choice reconstruirIndice
  // makes. A stale index is left alone, since it is rebuilt as a whole on its next use.
  if (indiceAlDia_ && objetivo && !indice_.contains(clave)) indice_.insert(clave, n);
  return n;
}

// Adds a finished line by turning it back into entry data, so it goes through the same costing,
// lot look-up and tax as a typed one. It never merges, and the tax class is looked up afresh.
// linea is read again after the append, which may move the list, so it must not refer to a line of
// this same collection.
qint32 clsRenglonESInventario::AgregarT(const LineaMovimientoInventario& linea) {
  DatosLineaMercancia d;
  d.idItem = linea.idItem;
  d.Descripcion = linea.Descripcion;
  d.idLista = linea.idLista;
  d.Cant = linea.Cant;
  d.idDeposito = linea.idDeposito;
  d.AlicuotaImpuesto = linea.AlicuotaImpuesto;
  d.PrecioUnitario = linea.CostoUnitario;
  d.Descuento = linea.DescuentoUnitario;
  d.PrecioModificadoManual = linea.CostoModificadoManual;
  d.Entrada = linea.Entrada;
  d.Exento = linea.Exento;
  d.CostoImportacion = linea.CostoImportacion;
  d.idPatron = linea.Patron.idPatron;
  d.Patron = linea.Patron.C;
  d.RequiereSerial = linea.RequiereSeriales;
  d.Unidad = linea.idUnidad;
  d.ClaseI = -1;
  d.Capa = linea.ItemCapaCodigo;
  d.ModoCant = linea.ModoCantidad;
  bool condensar = false;
  const qint32 n = Agregar(d, condensar);
  if (n > 0) {
    LineaMovimientoInventario& l = lineas_[n - 1];
    l.ImprimirEtiqueta = linea.ImprimirEtiqueta;
    // Entry data has no field for the expiry, so it is carried over here, and only for a line that
    // is kept in lots.
    if (l.AplicaCapas) l.CapaVence = linea.CapaVence;
  }
  return n;
}

// Works on the line already stored under that number. With soloCantidad the rate on the line is
// kept; otherwise the rate the tax engine used is written back. It throws after the line was
// changed, so callers keep a copy or remove the line.
void clsRenglonESInventario::registrarImpuesto(qint32 renglon, bool soloCantidad) {
  LineaMovimientoInventario& l = lineas_[renglon - 1];
  // The tax is taken on the unit cost after the line's own discount; an item of 10.00 with 1.00
  // off is taxed on 9.00 a unit.
  const std::optional<ResultadoRenglonImpuesto> r = impuesto_->AgregarEditarDatos_Item(
      soloCantidad, l.CostoUnitario - l.DescuentoUnitario, l.Cant, renglon, l.Exento, l.ClaseI);
  if (r) {
    l.Impuesto = r->impuesto;
    if (!soloCantidad) l.AlicuotaImpuesto = r->alicuota.aMonto();
    return;
  }
  QString codigo;
  // No result has two causes. If the class does have a current tax, the amount went out of range,
  // and treating the line as untaxed would post it without its tax.
  if (l.ClaseI >= 0 && l.ClaseI < clsImpuesto::kClases && impuesto_->ValoresImpuesto(codigo, l.ClaseI) != nullptr)
    throw std::overflow_error("el impuesto del renglón excede el rango de montos");
  // A class without a current tax: the line goes untaxed.
  l.Impuesto = Monto();
  l.AlicuotaImpuesto = Monto();
}

qint32 clsRenglonESInventario::buscarParaCondensar(const ClaveLineaMercancia& clave) {
  if (!indiceAlDia_) reconstruirIndice();
  // 0 stands for no match, which is free for that use because line numbers start at 1.
  return indice_.value(clave, 0);
}

void clsRenglonESInventario::reconstruirIndice() {
  indice_.clear();
  for (qint32 i = 0; i < Renglones(); ++i) {
    const LineaMovimientoInventario& l = lineas_[i];
    // Lines with zero or negative quantity are no merge targets, the same rule Agregar applies
    // when it adds to the index.
    if (l.Cant <= Monto()) continue;
    const ClaveLineaMercancia clave = ClaveLineaMercancia::De(l);
    if (!indice_.contains(clave)) indice_.insert(clave, i + 1);
  }
  indiceAlDia_ = true;
}

// ---- reading and changing lines

const LineaMovimientoInventario& clsRenglonESInventario::Linea(qint32 id) const {
  if (id < 1 || id > Renglones()) throw std::out_of_range("no existe ese renglón");
  return lineas_[id - 1];
}

LineaMovimientoInventario clsRenglonESInventario::Renglon(qint32 id) const { return Linea(id); }

qint32 clsRenglonESInventario::Cantidad(qint32 renglon) const {
  // Linea throws for a number out of range; this one answers 0, and does so too when the quantity
  // does not fit in 32 bits. A 0 therefore does not prove that the line is there.
  if (renglon < 1 || renglon > Renglones()) return 0;
  return lineas_[renglon - 1].Cant.aEntero32().value_or(0);
}

// The way back from cargar: it fills entry data from a stored line, so that a window can show it
// and hand it to Editar. Besides what cargar needs, d receives the tax, the totals and the
// pattern's description.
bool clsRenglonESInventario::DevolverLineaEntrada(qint32 id, DatosLineaMercancia& d) const {
  if (id < 1 || id > Renglones()) return false;
  const LineaMovimientoInventario& l = lineas_[id - 1];
  d.idItem = l.idItem;
  d.Unidad = l.idUnidad;
  d.Descripcion = l.Descripcion;
  d.DescripcionPatron = l.DescripcionPatron;
  d.idLista = l.idLista;
  d.Cant = l.Cant;
  d.Capa = l.ItemCapaCodigo;
  d.idDeposito = l.idDeposito;
  d.AlicuotaImpuesto = l.AlicuotaImpuesto;
  d.ModoCant = l.ModoCantidad;
  d.Impuesto = l.Impuesto;
  d.PrecioModificadoManual = l.CostoModificadoManual;
  d.Entrada = l.Entrada;
  d.Exento = l.Exento;
  d.ClaseI = l.ClaseI;
  d.vwebMI = l.vwebidMovimientoInventario;
  d.vwebCantidad = l.vwebCantidad;
  if (modoImportado_) {
    d.Descuento = d.DescuentoTotalNeto = Monto();
    d.PrecioUnitario = l.CostoImportacion.Ext_CostoUnitarioFOB;
    // Multiplied with a check, so a total out of range gives false and no exception. By then d is
    // partly filled and should not be used.
    const std::optional<Monto> total = d.PrecioUnitario.multiplicar(l.Cant);
    if (!total) return false;
    d.PrecioTotalNeto = *total;
  } else {
    d.PrecioUnitario = l.CostoUnitario;
    d.PrecioTotalNeto = l.CostoTotal;
    d.Descuento = l.DescuentoUnitario;
    d.DescuentoTotalNeto = l.DescuentoTotal;
  }
  d.CostoImportacion = l.CostoImportacion;
  if (l.Patron.idPatron.isEmpty()) {
    d.idPatron.clear();
    d.Patron.fill(0);
  } else {
    d.idPatron = l.Patron.idPatron;
    d.Patron = l.Patron.C;
  }
  d.RequiereSerial = l.RequiereSeriales;
  return true;
}

// Replaces a line in place, keeping its number. Errors thrown inside end here as false, with a
// message only when avisarError is set. d may come back changed: its class is looked up, its
// quantity can be lowered to the allowed maximum, and its two references to the ordered movement
// are overwritten.
bool clsRenglonESInventario::Editar(qint32 id, DatosLineaMercancia& d, bool avisarError) {
  if (id < 1 || id > Renglones()) {
    if (avisarError)
      ServicioMensajes::MsgBox(QStringLiteral("El renglón %1 no existe.").arg(id), vb::OKOnly | vb::Critical,
                               QStringLiteral("Error"));
    return false;
  }
  const LineaMovimientoInventario antes = lineas_[id - 1];
  // Too large a quantity is lowered, not refused: with 5 ordered, 8 typed becomes 5 after the
  // notice, and the edit goes on.
  if (RestringidoVWEB && d.Cant > Monto(antes.vwebCantidad)) {
    avisar(QStringLiteral("La cantidad máxima en este renglón es ") + QString::number(antes.vwebCantidad));
    d.Cant = Monto(antes.vwebCantidad);
  }
  try {
    if (d.ClaseI == -1) d.ClaseI = consultas_->ClaseImpuestoItem(d.idItem);
    // The link to the ordered movement is taken from the stored line, so data built afresh by the
    // caller cannot lose or change it.
    d.vwebMI = antes.vwebidMovimientoInventario;
    d.vwebCantidad = antes.vwebCantidad;
    if (!cargar(d)) return false;
    LineaMovimientoInventario l = std::move(staging_);
    staging_ = LineaMovimientoInventario{};
    // The label choice is the line's own; so is the lot's expiry while the
    // lot stays the same.
    l.ImprimirEtiqueta = antes.ImprimirEtiqueta;
    if (l.AplicaCapas && l.ItemCapaCodigo == antes.ItemCapaCodigo) l.CapaVence = antes.CapaVence;
    l.Componentes = consultas_->Componentes(l.idItem);
    lineas_[id - 1] = l;
    // The detail goes first: a line whose class changed would otherwise
    // keep its share of the old class's tax.
    impuesto_->EliminarDetalle_Renglon(id);
    try {
      registrarImpuesto(id, false);
    } catch (...) {
      lineas_[id - 1] = antes;
      // antes still carries its own tax and rate, so only the engine's detail has to be put back,
      // and the result of the call is not needed.
      impuesto_->AgregarEditarDatos_Item(false, antes.CostoUnitario - antes.DescuentoUnitario, antes.Cant, id,
                                         antes.Exento, antes.ClaseI);
      throw;
    }
    // Item, quantity or other parts of the key may differ now, so the index cannot be trusted to
    // point to this line.
    indiceAlDia_ = false;
    return true;
  } catch (const std::exception& e) {
    staging_ = LineaMovimientoInventario{};
    if (avisarError)
      ServicioMensajes::MsgBox(QString::fromUtf8(e.what()), vb::OKOnly | vb::Critical, QStringLiteral("Error"));
    return false;
  }
}

bool clsRenglonESInventario::EliminarItem(qint32 id) {
  const qint32 n = Renglones();
  // An empty document counts as done. A caller that must know whether a line really went compares
  // the number of lines, as QuitarRenglon does.
  if (n < 1) return true;
  // Past the last line there is nothing to remove: no line, tax detail or
  // count is touched.
  if (id < 1 || id > n) return false;
  if (RestringidoVWEB &&
      ServicioMensajes::MsgBox(QStringLiteral("Si elimina este renglón no podrá volver a cargarlo a menos que comience "
                                              "de nuevo toda la operación.\n¿Seguro desea quitar este renglón?"),
                               vb::YesNo | vb::Exclamation | vb::DefaultButton2, QString()) != vb::Yes)
    return false;
  impuesto_->EliminarDetalle_Renglon(id);
  for (qint32 i = id + 1; i <= n; ++i) impuesto_->CambiarDetalleRenglon(i, i - 1);
  lineas_.removeAt(id - 1);
  indiceAlDia_ = false;
  // With the last line gone the document is as good as new, and the exemption question may be
  // asked again.
  if (lineas_.isEmpty()) exencionPreguntada_ = false;
  return true;
}

void clsRenglonESInventario::RefrescarDescripcionItem(qint32 id) {
  if (id < 1 || id > Renglones()) return;
  LineaMovimientoInventario& l = lineas_[id - 1];
  // Without an answer the description already on the line stays.
  if (const std::optional<QString> d = consultas_->DescripcionItem(l.idItem)) l.Descripcion = *d;
}

void clsRenglonESInventario::CambiarImpresionEtiq(qint32 renglon, qint32 valor) {
  if (renglon < 1 || renglon > Renglones()) return;
  lineas_[renglon - 1].ImprimirEtiqueta = valor;
}

void clsRenglonESInventario::AplicarDescuentoAnidado(const std::array<Monto, 4>& porcentajes, bool sustituir) {
  // Worked out for every line first: a figure out of range changes none.
  QList<LineaMovimientoInventario> nuevas = lineas_;
  for (LineaMovimientoInventario& l : nuevas) {
    Monto base = sustituir ? l.CostoUnitario : l.CostoUnitario - l.DescuentoUnitario;
    for (const Monto& p : porcentajes) base = base - porcentajeDe(base, p);
    l.DescuentoUnitario = l.CostoUnitario - base;
    l.DescuentoTotal = l.DescuentoUnitario * l.Cant;
  }
  const QList<LineaMovimientoInventario> antes = lineas_;
  lineas_ = nuevas;
  try {
    // The tax is registered in a second pass, which reads lineas_. If one line fails, earlier ones
    // already carry new details, so the old lines go back and every one is registered again before
    // the exception goes on.
    for (qint32 i = 1; i <= Renglones(); ++i) registrarImpuesto(i, false);
  } catch (...) {
    lineas_ = antes;
    for (qint32 i = 1; i <= Renglones(); ++i) registrarImpuesto(i, false);
    throw;
  }
  indiceAlDia_ = false;
}

// ---- totals and taxes

Monto clsRenglonESInventario::TotalImporte() const {
  Monto t;
  for (const LineaMovimientoInventario& l : lineas_) t += l.CostoTotal - l.DescuentoTotal;
  return t;
}

// The sum of TotalImporte without the exempt lines. Neither of them includes the extra charges or
// the discount on the whole document.
Monto clsRenglonESInventario::TotalBaseImponible() const {
  Monto t;
  for (const LineaMovimientoInventario& l : lineas_)
    if (!l.Exento) t += l.CostoTotal - l.DescuentoTotal;
  return t;
}

Monto clsRenglonESInventario::TotalImpuesto() const {
  Monto t;
  for (const LineaMovimientoInventario& l : lineas_) t += l.Impuesto;
  return t;
}

Monto clsRenglonESInventario::TotalPiezas() const {
  Monto t;
  for (const LineaMovimientoInventario& l : lineas_) t += l.Cant;
  return t;
}

// Keeps the code and rate last looked up, so that asking for the same code again costs no look-up;
// forzar reads it anyway. On failure both the caller's code and the remembered tax stay as they
// were.
bool clsRenglonESInventario::ActualizarImpuesto(QString& idImpuesto, bool forzar) {
  if (!forzar && idImpuesto == idImpuestoActual_) return true;
  QString codigo = idImpuesto;
  const FilaImpuesto* f = impuesto_->ValoresImpuesto(codigo, -1);
  if (!f) return false;
  idImpuestoActual_ = f->idImpuesto;
  alicuotaActual_ = f->alicuota.aMonto();
  idImpuesto = codigo;
  return true;
}

Monto clsRenglonESInventario::AlicuotaImpuestoActual(QString idImpuesto) {
  // idImpuesto is this method's own copy, so the code ActualizarImpuesto writes back does not
  // reach the caller. An unknown code gives a rate of 0.
  return ActualizarImpuesto(idImpuesto, false) ? alicuotaActual_ : Monto();
}

// Tells whether one discount can be spread over the whole document. No value means the taxes are
// mixed; an empty document gives a value with nothing filled in. Lines at tax positions 2 and 2
// agree, 2 and 3 do not, and neither do two lines at position 2 when only one of them is exempt.
std::optional<ImpuestoUnico> clsRenglonESInventario::UnicoImpuestoHomogeneo() const {
  if (lineas_.isEmpty()) return ImpuestoUnico{};
  // Only the lines count: the charge lines are the document's, not a tax
  // the lines carry.
  qint32 posicion = -1;
  bool exento = false;
  for (qint32 i = 1; i <= Renglones(); ++i) {
    std::vector<qint32> posiciones;
    impuesto_->DetallesRenglon(i, &posiciones);
    if (posiciones.size() > 1) return std::nullopt;
    // Position 0 stands for a line without any tax detail, so untaxed lines agree among themselves
    // but not with taxed ones. -1 marks that no line has been looked at yet.
    const qint32 p = posiciones.empty() ? 0 : posiciones.front();
    const bool ex = lineas_[i - 1].Exento;
    if (posicion == -1) {
      posicion = p;
      exento = ex;
    } else if (p != posicion || ex != exento) {
      return std::nullopt;
    }
  }
  ImpuestoUnico u;
  u.exento = exento;
  // When the position holds no tax, code, rate and initials keep their defaults, and the result
  // still counts as a single tax.
  if (const ImpuestoDocumento* t = impuesto_->Posicion(posicion)) {
    u.idImpuesto = t->fila.idImpuesto;
    u.alicuota = t->fila.alicuota;
    u.siglas = t->fila.siglas;
  }
  return u;
}

// Asks at most once for a document. With forzar the question counts as settled without being
// asked, and the same happens outside a free zone.
void clsRenglonESInventario::DefaultExentoOK(bool forzar) {
  if (exencionPreguntada_) return;
  if (!forzar && impuesto_->ZonaLibre()) {
    const QString siglas = impuesto_->SiglasPredeterminadas();
    const QStringList opciones{QStringLiteral("Exento de ") + siglas, QStringLiteral("No exento de ") + siglas};
    // Choices count from 1. Without a way to ask, 1 is taken and the free zone stays; only choice
    // 2 turns it off.
    const qint32 r = elegir_ ? elegir_(QStringLiteral("Modalidad de Impuesto"), opciones, 1) : 1;
    if (r == 2) impuesto_->EstablecerZonaLibre(false);
  }
  exencionPreguntada_ = true;
}

void clsRenglonESInventario::ActualizarDescuentoImpuesto(const Monto& valor) {
  impuesto_->EstablecerOtroDescuento(valor);
}

// The two charges enter the tax engine like lines of one unit under reserved numbers, the second
// one exempt. Their old details are removed first, so calling this again replaces the charges and
// does not add to them.
void clsRenglonESInventario::RegistrarCargosImpuesto(const Monto& imponibles, const Monto& noImponibles) {
  impuesto_->EliminarDetalle_Renglon(kRenglonCargosImponibles);
  impuesto_->EliminarDetalle_Renglon(kRenglonCargosNoImponibles);
  cargosImponibles_ = imponibles;
  cargosNoImponibles_ = noImponibles;
  impuesto_->AgregarEditarDatos_Item(false, imponibles, Monto(1), kRenglonCargosImponibles, false, 0);
  impuesto_->AgregarEditarDatos_Item(false, noImponibles, Monto(1), kRenglonCargosNoImponibles, true, 0);
}

Monto clsRenglonESInventario::ImpuestoCargos() const {
  return impuesto_->TotalImpuestoPorRenglon(kRenglonCargosImponibles);
}

TotalesDocumentoMercancia clsRenglonESInventario::Totales(const Monto& otroDescuento) {
  TotalesDocumentoMercancia::Entradas e;
  e.SubTotal = TotalImporte();
  e.ImpuestoRenglones = TotalImpuesto();
  e.CargosImponibles = cargosImponibles_;
  e.CargosNoImponibles = cargosNoImponibles_;
  e.ImpuestoCargos = ImpuestoCargos();
  e.OtroDescuento = otroDescuento;
  // Each rate's tax to the cent, as the purchase made from the document
  // will book its classes.
  for (const LineaMovimientoInventario& l : lineas_)
    if (!l.Exento) e.ImpuestoPorTasa.emplace_back(l.AlicuotaImpuesto, l.Impuesto);
  {
    // The rate of the charges is read from the detail the engine stored for them, so it is the one
    // their tax was really worked out with. Without a detail TasaCargos stays at its default.
    std::vector<qint32> posiciones;
    impuesto_->DetallesRenglon(kRenglonCargosImponibles, &posiciones);
    if (!posiciones.empty())
      if (const ImpuestoDocumento* t = impuesto_->Posicion(posiciones.front())) e.TasaCargos = t->fila.alicuota.aMonto();
  }
  e.Decimales = ImpuestoEnCentimos::DecimalesMoneda();
  // The single tax matters only when there is a discount. If the lines are mixed, Unico stays
  // unset, and Calcular then marks the discount as rejected.
  if (otroDescuento > Monto())
    if (const std::optional<ImpuestoUnico> u = UnicoImpuestoHomogeneo())
      e.Unico = TotalesDocumentoMercancia::ImpuestoUnico{u->alicuota, u->exento};
  return TotalesDocumentoMercancia::Calcular(e);
}

Monto clsRenglonESInventario::DescuentoSinImpuesto(const Monto& descuento) {
  std::optional<TotalesDocumentoMercancia::ImpuestoUnico> unico;
  if (const std::optional<ImpuestoUnico> u = UnicoImpuestoHomogeneo())
    unico = TotalesDocumentoMercancia::ImpuestoUnico{u->alicuota, u->exento};
  return TotalesDocumentoMercancia::DescuentoSinImpuesto(descuento, unico);
}

// ---- posting

DocumentoEntradaSalida clsRenglonESInventario::DocumentoParaPosteo(const DocumentoEntradaSalida& encabezado) {
  // The header is copied and any lines it carried are dropped; this collection's lines take their
  // place. The opposite lines are not among them: AgregarRenglonesOpuestos adds those.
  DocumentoEntradaSalida d = encabezado;
  d.Renglones.clear();
  d.Renglones.reserve(lineas_.size());
  if (d.Inv.isEmpty()) d.Inv = inventario_;
  // Either side may mark the document as coming from a transfer; neither can take the mark away.
  d.DesdeTraslado = d.DesdeTraslado || DesdeTraslado;
  if (modoImportado_) d.CostoImportacion.EsImportado = true;
  // With mixed or exempt lines the header's own AlicuotaUnica is left as it came.
  if (const std::optional<ImpuestoUnico> u = UnicoImpuestoHomogeneo(); u && !u->exento)
    d.AlicuotaUnica = u->alicuota.aMonto();
  for (const LineaMovimientoInventario& l : lineas_) {
    RenglonEntradaSalida r;
    r.idItem = l.idItem;
    r.Descripcion = l.Descripcion;
    r.idLista = l.idLista;
    r.Cantidad = l.Cant;
    r.idDeposito = l.idDeposito;
    r.AlicuotaImpuesto = l.AlicuotaImpuesto;
    r.PrecioUnitario = l.CostoUnitario;
    r.Total = l.CostoTotal;
    r.Impuesto = l.Impuesto;
    r.Descuento = l.DescuentoUnitario;
    r.DescuentoTotal = l.DescuentoTotal;
    r.PrecioModificadoManual = l.CostoModificadoManual;
    // The direction goes with the line and not with the header, which is what lets entries and
    // exits stand in one document.
    r.EsEntrada = l.Entrada;
    r.Exento = l.Exento;
    r.EsImportado = l.CostoImportacion.EsImportado;
    r.FactorCambio = l.CostoImportacion.Ext_FactorCambio;
    r.FactorCambioDEF = l.CostoImportacion.Ext_FactorCambioDEF;
    r.Moneda = l.CostoImportacion.Ext_Moneda;
    r.idUnidad = l.idUnidad;
    // Only the lot's code is copied to the posted line. Its expiry reaches the database through
    // ReclamarCapasNuevas, which therefore has to run before the posting.
    r.ItemCapaCodigo = l.ItemCapaCodigo.isEmpty() ? CapasInventario::kCapaPredeterminada : l.ItemCapaCodigo;
    r.ClaseI = l.ClaseI;
    r.RequiereSeriales = l.RequiereSeriales;
    r.idPatron = l.Patron.idPatron;
    r.Celdas = l.Patron.C;
    r.DescripcionPatron = l.DescripcionPatron;
    d.Renglones << r;
  }
  return d;
}

// ---- stored documents

void clsRenglonESInventario::ReemplazarRenglonesGuardados(QList<LineaMovimientoInventario> lineas) {
  // Checked before anything is cleared, so a list that is too long leaves the collection
  // untouched.
  if (lineas.size() > kMaximoRenglones) throw std::length_error("el documento no admite más renglones");
  impuesto_->ResetearRenglones();
  cargosImponibles_ = cargosNoImponibles_ = Monto();
  staging_ = LineaMovimientoInventario{};
  lineas_ = std::move(lineas);
  indice_.clear();
  indiceAlDia_ = false;
  // Stored lines were settled when they were made, so the exemption question counts as asked; with
  // an empty list it may still come.
  exencionPreguntada_ = !lineas_.isEmpty();
}

// ---- opposite lines, serials and lots

namespace {

constexpr qint32 kPermisoCambioMercancia = 513;

// Whole when no ten-thousandths are left over: 2.5 is 25,000, which leaves 5,000, while 3 is
// 30,000 and leaves 0.
bool esEntero(const Monto& m) { return m.diezmilesimas() % Monto::kEscala == 0; }

}  // namespace

void clsRenglonESInventario::EstablecerConsultasOpuestos(std::shared_ptr<IConsultasOpuestosMercancia> consultas) {
  consultasOpuestos_ = consultas ? std::move(consultas) : std::make_shared<IConsultasOpuestosMercancia>();
}

void clsRenglonESInventario::EstablecerSeriales(std::shared_ptr<SerialesMercancia> seriales) {
  seriales_ = seriales ? std::move(seriales) : SerialesMercancia::Crear();
}

std::shared_ptr<clsRenglonESInventario> clsRenglonESInventario::nuevaColeccionOpuesta() const {
  // The same look-ups and inventory; a tax engine of its own, as every
  // collection has, and a serial set of the same kind.
  auto c = std::make_shared<clsRenglonESInventario>(nullptr, consultas_, inventario_);
  c->consultasOpuestos_ = consultasOpuestos_;
  c->seriales_ = seriales_->Nuevo();
  c->ventanaCapas_ = ventanaCapas_;
  return c;
}

// Builds a line at the current cost of the unit's most recent lot. Without such a lot the line
// comes back with an empty idItem, and that is the sign callers have to test for before using it.
LineaMovimientoInventario clsRenglonESInventario::ArmarRenglonDesdeCapa(const QString& idItem,
                                                                        const QString& idUnidad,
                                                                        const Monto& cantidad, bool entrada) {
  LineaMovimientoInventario l;
  const std::optional<IConsultasOpuestosMercancia::CapaReciente> c =
      consultasOpuestos_->CapaMasReciente(idItem, idUnidad, inventario_);
  if (!c) return l;
  l.idItem = c->idItem;
  l.Descripcion = c->Descripcion;
  l.Cant = cantidad;
  // Only a stand-by value: both callers in this class put the real warehouse in its place.
  l.idDeposito = CapasInventario::kCapaPredeterminada;
  l.CostoUnitario = c->CostoActual;
  l.CostoTotal = l.CostoUnitario * l.Cant;
  l.Entrada = entrada;
  l.Exento = c->Exento;
  l.CostoImportacion = c->CostoImportacion;
  l.RequiereSeriales = c->RequiereSeriales;
  l.idUnidad = idUnidad;
  l.ClaseI = c->ClaseI;
  l.ItemCapaCodigo = c->ItemCapaCodigo;
  return l;
}

void clsRenglonESInventario::agregarRenglonesMateriaPrima(qint32 renglon, bool entrada, const QString& deposito,
                                                         const Monto& cantidad) {
  const LineaMovimientoInventario& l = lineas_[renglon - 1];
  const QList<ComponenteMercancia> componentes = l.Componentes;
  for (const ComponenteMercancia& c : componentes) {
    if (!c.EsMP) continue;
    // The component's quantity is for one unit of the item: 2.5 of it for 3 units makes 7.5.
    LineaMovimientoInventario r = ArmarRenglonDesdeCapa(c.idItem, c.idUnidad, c.Cant * cantidad, entrada);
    // A component without a lot to take its cost from adds no line.
    if (r.idItem.isEmpty()) continue;
    r.idDeposito = deposito;
    RenglonesOpuestos->AgregarT(r);
  }
}

void clsRenglonESInventario::PrepararRenglonesOpuestos(bool) {
  // An exchange sets its opposite lines by hand; building them from components here would replace
  // the goods that go out.
  if (opuestosFijos_) return;
  // Built afresh every time: posting the same lines again never doubles
  // the opposite ones. The serials already entered for them stay: the next
  // check puts them in step with the new lines.
  std::shared_ptr<SerialesMercancia> seriales = RenglonesOpuestos ? RenglonesOpuestos->seriales_ : nullptr;
  // A new collection starts with RestringidoVWEB off, so its lines are taken even while this one
  // refuses manual additions.
  RenglonesOpuestos = nuevaColeccionOpuesta();
  // DocumentoConOpuestos comes through here again after RevisarAntesDePostear has checked the
  // serials. Without handing the set over, the serials just entered would be gone from the
  // document's opposite lines.
  if (seriales) RenglonesOpuestos->seriales_ = std::move(seriales);
  const QString depositoMP = consultasOpuestos_->DepositoMateriaPrima(inventario_);
  for (qint32 i = 1; i <= Renglones(); ++i) {
    const LineaMovimientoInventario& l = lineas_[i - 1];
    if (l.Componentes.isEmpty()) continue;
    // The components move against the item: receiving a made item uses them up, and taking it out
    // brings them back. Without a warehouse for raw material they move in the line's own.
    agregarRenglonesMateriaPrima(i, !l.Entrada, depositoMP.isEmpty() ? l.idDeposito : depositoMP, l.Cant);
  }
}

bool clsRenglonESInventario::TieneRenglonOpuesto() const {
  return RenglonesOpuestos && RenglonesOpuestos->Renglones() > 0;
}

// Turns a loaded document into its opposite. Costs, discounts and taxes on the lines stay as they
// are; the import mark, the web order data and the restriction go, so the turned lines can be
// edited like typed ones.
void clsRenglonESInventario::Invertir() {
  if (lineas_.isEmpty()) return;
  for (LineaMovimientoInventario& l : lineas_) {
    l.Entrada = !l.Entrada;
    l.CostoImportacion.EsImportado = false;
    l.vwebidMovimientoInventario = 0;
    l.vwebCantidad = 0;
  }
  modoImportado_ = false;
  RestringidoVWEB = false;
  IngresoVWEB = 0;
  PedidoVWEB.clear();
  ProveedorVWEB.clear();
  // Set from the first line after the turn: 0 when the lines now enter, 1 when they leave.
  seriales_->SetOrigenFormulario(lineas_.first().Entrada ? 0 : 1);
  seriales_->LimpiarCodigoCiclo();
  indiceAlDia_ = false;
}

DocumentoEntradaSalida clsRenglonESInventario::DocumentoConOpuestos(const DocumentoEntradaSalida& encabezado) {
  DocumentoEntradaSalida d = DocumentoParaPosteo(encabezado);
  AgregarRenglonesOpuestos(d);
  return d;
}

void clsRenglonESInventario::AgregarRenglonesOpuestos(DocumentoEntradaSalida& d) {
  PrepararRenglonesOpuestos(d.EsEntrada);
  if (!TieneRenglonOpuesto()) return;
  DocumentoEntradaSalida otro;
  // This header only serves to have the lines built, and nothing but its lines is used. They join
  // d, so both directions are posted as one document.
  otro.EsEntrada = !d.EsEntrada;
  otro.Inv = d.Inv;
  d.Renglones << RenglonesOpuestos->DocumentoParaPosteo(otro).Renglones;
}

// Exchanges one item for another in the same quantity: codigoEntra comes in as this collection's
// only line and codigoSale goes out as its opposite. Each moves at its own current cost. False
// with an empty error means the refusal was already shown.
bool clsRenglonESInventario::CambiarMercanciaMismoPrecio(const QString& codigoEntra, const QString& unidadEntra,
                                                         const QString& depositoEntra, const QString& codigoSale,
                                                         const QString& unidadSale, const QString& depositoSale,
                                                         const Monto& cantidad, QWidget* F, clsDB& db,
                                                         ServiciosEntradaSalidaInventario& posteo, QString& error) {
  error.clear();
  auto seguridad = Servicio<ServiciosSeguridad>();
  // A refused right has been shown already.
  if (!seguridad->VerificarPermiso(kPermisoCambioMercancia, QString(), QString(), true, true)) return false;
  if (cantidad <= Monto()) {
    error = QStringLiteral("La cantidad del cambio de mercancía debe ser mayor que cero.");
    return false;
  }
  // Both sides are built before anything changes: an item unit without a
  // lot row in the inventory has no cost to move it with.
  LineaMovimientoInventario entra = ArmarRenglonDesdeCapa(codigoEntra, unidadEntra, cantidad, true);
  LineaMovimientoInventario sale = ArmarRenglonDesdeCapa(codigoSale, unidadSale, cantidad, false);
  for (const auto& [linea, codigo, unidad] :
       {std::tuple{&entra, codigoEntra, unidadEntra}, std::tuple{&sale, codigoSale, unidadSale}})
    if (linea->idItem.isEmpty()) {
      error = QStringLiteral("El artículo ") + codigo + QStringLiteral(" no tiene costo registrado en la unidad ") +
              unidad + QStringLiteral(" de este inventario.");
      return false;
    }
  entra.idDeposito = depositoEntra;
  sale.idDeposito = depositoSale;

  // The lines held until now are lost from here on, and a later failure does not bring them back.
  // Limpiar also releases opuestosFijos_, so it has to come before the flag is set below.
  Limpiar();
  SetModoImportado(false);
  AgregarT(entra);
  RenglonesOpuestos = nuevaColeccionOpuesta();
  // Must be set before DocumentoConOpuestos, which would otherwise rebuild the opposite lines and
  // drop the one that goes out.
  opuestosFijos_ = true;
  RenglonesOpuestos->AgregarT(sale);

  DocumentoEntradaSalida encabezado;
  encabezado.idProveedor = CapasInventario::kCapaPredeterminada;
  encabezado.FechaDoc = encabezado.Vence = seguridad->FechaHoraServidor(false);
  encabezado.EsEntrada = true;
  encabezado.TipoEntrada = 1;
  // Checks the goods going out as well, since the opposite line already exists. It stands before
  // the transaction because it may wait for the user.
  if (!LoopSerialesValidados(false)) {
    error = QStringLiteral("Necesita validar primero los seriales antes de continuar");
    return false;
  }
  DocumentoEntradaSalida d = DocumentoConOpuestos(encabezado);
  QString numero;
  // Neither line is marked as a new lot, as cargar never sets that state, so the claim of lots
  // finds nothing to do and only the posting runs in the transaction.
  return ValidarConCapasNuevas(d, posteo, F, db, numero, error);
}

// -- serials

bool clsRenglonESInventario::sincronizarRenglonesSeriales() {
  // Brings the serial set in step with the lines: it adds what a line needs, adjusts what changed
  // and removes what no longer applies, keeping the serials already entered wherever the item is
  // the same. It stops at the first problem, with the lines before it already adjusted.
  for (qint32 i = 1; i <= Renglones(); ++i) {
    LineaMovimientoInventario& l = lineas_[i - 1];
    // Asked every time: the item may have changed since the line was added.
    const std::optional<bool> requiere = consultasOpuestos_->ItemRequiereSeriales(l.idItem);
    // No answer is not taken as "no serials": that would let goods move without them, so the check
    // stops.
    if (!requiere) {
      avisar(QStringLiteral("Error al verificar los seriales, favor intente de nuevo"));
      return false;
    }
    if (*requiere && (!esEntero(l.Cant) || !l.Cant.aEntero32())) {
      // Each serial is one unit: half a serialised unit cannot move.
      avisar(QStringLiteral("El artículo ") + l.idItem + QStringLiteral(" del renglón ") + QString::number(i) +
             QStringLiteral(" requiere seriales: su cantidad debe ser un número entero (") + l.Cant.toString() +
             QStringLiteral(")."));
      return false;
    }
    const SerialesMercancia::Renglon* s = seriales_->RenglonSerial(i);
    if (*requiere) {
      const qint32 unidades = entero(l.Cant);
      if (s && s->idItem.compare(l.idItem, Qt::CaseInsensitive) != 0) {
        // The number now belongs to another item, and the serials typed for the former one must
        // not pass to it. The pointer goes to null because its serial line no longer exists.
        seriales_->QuitarRenglon(i);
        s = nullptr;
      }
      if (!s) {
        if (!seriales_->AgregarRenglon(l.idItem, i, l.Descripcion, unidades, l.idDeposito, QString(), false)) {
          avisar(QStringLiteral("No se pudieron preparar los seriales del renglón ") + QString::number(i) +
                 QStringLiteral("."));
          return false;
        }
      } else if (s->Cantidad != unidades || s->idDeposito != l.idDeposito) {
        // Lowering the count cuts the serials beyond it: with 5 entered and 3 units left, the last
        // two go.
        seriales_->EditarCantidad(i, unidades, l.idDeposito);
      }
    } else if (s) {
      seriales_->QuitarRenglon(i);
    }
    l.RequiereSeriales = *requiere;
  }
  // Serial lines of lines no longer there.
  for (const qint32 r : seriales_->RenglonesConSeriales())
    if (r > Renglones()) seriales_->QuitarRenglon(r);
  return true;
}

// The order matters: the serial lines are brought in step first, then checked, and then the
// opposite collection does the same for itself. The opposite lines have to be built beforehand, or
// they are not checked at all.
bool clsRenglonESInventario::LoopSerialesValidados(bool noCorregirSerialesErroneos) {
  if (!sincronizarRenglonesSeriales()) return false;
  if (!seriales_->LoopSerialesValidados(noCorregirSerialesErroneos)) return false;
  if (TieneRenglonOpuesto()) return RenglonesOpuestos->LoopSerialesValidados(noCorregirSerialesErroneos);
  return true;
}

// Takes one list of serials for each line, in line order, as SerialesPorRenglon gives them. A
// shorter list is allowed: the remaining lines get a serial line without serials.
void clsRenglonESInventario::CargarSerialesGuardados(const QList<QStringList>& seriales) {
  // RenglonesConSeriales returns its own list of numbers, so removing entries during the loop does
  // not disturb it.
  for (const qint32 r : seriales_->RenglonesConSeriales()) seriales_->QuitarRenglon(r);
  for (qint32 i = 1; i <= Renglones(); ++i) {
    const LineaMovimientoInventario& l = lineas_[i - 1];
    if (!l.RequiereSeriales || !esEntero(l.Cant)) continue;
    if (!seriales_->AgregarRenglon(l.idItem, i, l.Descripcion, entero(l.Cant), l.idDeposito, QString(), false))
      continue;
    for (const QString& s : seriales.value(i - 1)) seriales_->InsertarSerial(i, s, l.idDeposito);
  }
}

void clsRenglonESInventario::MostrarSeriales(bool soloLectura) {
  // The serial lines follow the document's lines as they stand now.
  if (!soloLectura && !sincronizarRenglonesSeriales()) return;
  // The mode lasts only for this call. The same set serves later editing, so it is switched back
  // as soon as the call returns.
  seriales_->SoloLectura(soloLectura);
  seriales_->MostrarFormSeriales(true, 0, QString(), false);
  seriales_->SoloLectura(false);
}

bool clsRenglonESInventario::RecuperarSerialTransporte(qint32 renglon, qint32 idMovimientoInventario, clsDB& db,
                                                       const QString& nuevoDeposito) {
  return seriales_->RecuperarSerialTransporte(renglon, idMovimientoInventario, db, nuevoDeposito);
}

bool clsRenglonESInventario::HayRenglonSerializado() const {
  for (const LineaMovimientoInventario& l : lineas_)
    if (l.RequiereSeriales) return true;
  return false;
}

bool clsRenglonESInventario::RenglonesSerializadosEstanCompletos() const {
  // A document without serialised lines also gives false, so false alone does not mean that
  // serials are lacking; HayRenglonSerializado tells the two cases apart.
  if (!HayRenglonSerializado()) return false;
  for (qint32 i = 1; i <= Renglones(); ++i) {
    if (!lineas_[i - 1].RequiereSeriales) continue;
    qint32 total = 0;
    qint32 ingresados = 0;
    if (!seriales_->TotalSerialesIngresados(i, total, ingresados) || total != ingresados) return false;
  }
  return true;
}

// Adds a serial read for one line, such as a scanned one. An empty serial or an unknown line
// number is ignored, and nothing tells the caller whether the serial was kept.
void clsRenglonESInventario::InsertarSerialEnRenglon(qint32 renglon, const QString& serial) {
  if (serial.isEmpty() || renglon < 1 || renglon > Renglones()) return;
  const LineaMovimientoInventario& l = lineas_[renglon - 1];
  // A line just added has no serial line yet: it gets one for its units
  // first, so that the serial is kept.
  if (!seriales_->RenglonSerial(renglon) && l.RequiereSeriales && esEntero(l.Cant) && l.Cant.aEntero32() &&
      !seriales_->AgregarRenglon(l.idItem, renglon, l.Descripcion, entero(l.Cant), l.idDeposito, QString(), false))
    return;
  seriales_->InsertarSerial(renglon, serial, l.idDeposito);
}

bool clsRenglonESInventario::QuitarRenglon(qint32 renglon) {
  const qint32 antes = Renglones();
  if (!EliminarItem(renglon)) return false;
  if (Renglones() < antes) seriales_->CorrerRenglones(renglon);
  return true;
}

QList<QStringList> clsRenglonESInventario::SerialesPorRenglon() const {
  QList<QStringList> r;
  for (qint32 i = 1; i <= Renglones(); ++i) {
    const SerialesMercancia::Renglon* s = seriales_->RenglonSerial(i);
    // A line without serials gets an empty list, so that position and line number keep matching.
    r << (s ? s->Seriales : QStringList());
  }
  return r;
}

QHash<QString, QStringList> clsRenglonESInventario::AlternosRenglon(qint32 renglon) const {
  QHash<QString, QStringList> r;
  const SerialesMercancia::Renglon* s = seriales_->RenglonSerial(renglon);
  if (!s) return r;
  // Alternos may be shorter than Seriales, or empty, so the loop ends with the shorter of the two.
  for (qsizetype k = 0; k < s->Seriales.size() && k < s->Alternos.size(); ++k) {
    // Keys are in upper case, and whoever looks up a serial must convert it too. Of two serials
    // that differ only in case the first counts.
    const QString clave = s->Seriales.at(k).toUpper();
    if (!r.contains(clave)) r.insert(clave, s->Alternos.at(k));
  }
  return r;
}

// -- lots

QString clsRenglonESInventario::NormalizarLote(const QString& lote) { return ReglasCampos::acomodarCodigo(lote, 12); }

// Settles the lot of every line that comes in; exits pass at once. Each run discards the earlier
// decisions, so the answer holds only for the lines as they stand now.
bool clsRenglonESInventario::CapasOK(bool entrada, const QString& inventario) {
  if (!entrada) return true;
  bool alguna = false;
  for (LineaMovimientoInventario& l : lineas_) {
    // The department is read on every run: a change made meanwhile counts.
    const IConsultasMercancia::Capas c = consultas_->CapasDepartamento(l.idItem);
    l.AplicaCapas = c.AplicaCapas;
    l.AplicaCapasPerecedero = c.AplicaCapas && c.AplicaCapasPerecedero;
    l.EstadoCapa = LineaMovimientoInventario::kCapaSinRevisar;
    alguna = alguna || l.AplicaCapas;
  }
  if (!alguna) return true;
  // The window's own yes is not enough: all lines were just set to unchecked, so it must have
  // settled each line kept in lots.
  if (ventanaCapas_) return ventanaCapas_(*this, inventario, entrada) && CapasDisponiblesOK();
  // Without a window each line goes with the lot it already names.
  for (qint32 i = 1; i <= Renglones(); ++i) {
    const LineaMovimientoInventario& l = lineas_[i - 1];
    if (l.AplicaCapas) GuardarRenglonCapa(true, i, l.ItemCapaCodigo, l.CapaVence, inventario);
  }
  return CapasDisponiblesOK();
}

bool clsRenglonESInventario::LoopCapasOK(bool entrada, const QString& inventario) {
  // Lines from a transfer are not asked for lots here.
  if (DesdeTraslado) return true;
  const QString texto = QStringLiteral(
      "Para poder continuar debe introducir toda la información que requieren los renglones que manejan lotes");
  // With a window the user may try as often as needed; only a complete set of lots or a cancel
  // ends the loop.
  for (;;) {
    if (CapasOK(entrada, inventario)) return true;
    if (!ventanaCapas_) {
      // Nothing could change on another try.
      ServicioMensajes::MsgBox(texto, vb::OKOnly | vb::Information, QString());
      return false;
    }
    if (ServicioMensajes::MsgBox(texto, vb::OKCancel | vb::Information | vb::DefaultButton2, QString()) != vb::OK)
      return false;
  }
}

// Records the lot chosen for one line, as a new or an existing one. On refusal the line keeps its
// former lot and expiry and is only marked rejected, which is enough for CapasDisponiblesOK to
// hold the document back.
bool clsRenglonESInventario::GuardarRenglonCapa(bool nuevo, qint32 puntero, const QString& lote, const QDate& vence,
                                                const QString& inventario) {
  if (puntero < 1 || puntero > Renglones()) return false;
  LineaMovimientoInventario& l = lineas_[puntero - 1];
  const QString codigo = NormalizarLote(lote);
  const auto rechazar = [&] {
    l.EstadoCapa = LineaMovimientoInventario::kCapaRechazada;
    return false;
  };
  // A line kept in lots names one of its own; "DEF" is the stock without
  // lots.
  if (CapasInventario::EsCapaPredeterminada(codigo)) return rechazar();
  // A lot that carries an expiry is received with it.
  if (nuevo && l.AplicaCapasPerecedero && !vence.isValid()) return rechazar();
  const std::optional<bool> existe = consultasOpuestos_->ExisteCapa(l.idItem, l.idUnidad, inventario, codigo);
  // A new lot must not exist yet and an existing one must, so the two flags have to differ. A
  // look-up that failed also refuses, since nothing is known about the lot then.
  if (!existe || *existe == nuevo) return rechazar();
  l.ItemCapaCodigo = codigo;
  // A new lot without expiry control gets no date even if one was given; choosing an existing lot
  // leaves the line's date as it is.
  if (nuevo) l.CapaVence = l.AplicaCapasPerecedero ? vence : QDate();
  l.EstadoCapa = nuevo ? LineaMovimientoInventario::kCapaNueva : LineaMovimientoInventario::kCapaExistente;
  return true;
}

bool clsRenglonESInventario::CapasDisponiblesOK() const {
  for (const LineaMovimientoInventario& l : lineas_)
    if (l.AplicaCapas && l.EstadoCapa != LineaMovimientoInventario::kCapaExistente &&
        l.EstadoCapa != LineaMovimientoInventario::kCapaNueva)
      return false;
  return true;
}

// Creates the rows of the lots marked as new, for lines that come in. It has to run inside the
// posting's transaction, so that a posting that fails takes the new lots back with it.
bool clsRenglonESInventario::ReclamarCapasNuevas(clsDB& db, const QString& inventario, const QDateTime& fecha,
                                                 QString& error) {
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  QStringList hechas;
  for (const LineaMovimientoInventario& l : lineas_) {
    if (!l.Entrada || !l.AplicaCapas || l.EstadoCapa != LineaMovimientoInventario::kCapaNueva) continue;
    // Two lines may receive the same new lot: it is made once.
    const QString clave = QStringList{l.idItem.toUpper(), l.idUnidad.toUpper(), l.ItemCapaCodigo.toUpper()}.join(
        QChar(0x1f));
    // The row is written from the first line that names the lot, so its expiry is the one stored.
    if (hechas.contains(clave)) continue;
    hechas << clave;
    QString inv = inventario;
    if (!UnidadesInventario(db).CompletarUnidadesInv(l.idItem, inv)) {
      error = QStringLiteral("No se pudieron preparar las unidades del artículo ") + l.idItem +
              QStringLiteral(" en el inventario ") + inventario + QStringLiteral(".");
      return false;
    }
    // A plain insert: the table's key refuses a lot another station made
    // since it was checked, whatever this transaction saw.
    if (!db.EjecutarSQLParam(QStringLiteral("INSERT INTO ItemsUnidadesInvCapas (Inv, idItem, idUnidad, "
                                            "ItemCapaCodigo, CapaFecha, CapaVence) VALUES (?, ?, ?, ?, ?, ?)"),
                             nullptr,
                             {s.ValorStrg(inv, false), s.ValorStrg(l.idItem, false), s.ValorStrg(l.idUnidad, false),
                              s.ValorStrg(l.ItemCapaCodigo, false),
                              fecha.isValid() ? QVariant(fecha) : QVariant(QMetaType(QMetaType::QDateTime)),
                              l.CapaVence.isValid() ? QVariant(l.CapaVence.startOfDay())
                                                    : QVariant(QMetaType(QMetaType::QDateTime))},
                             {.avisarError = false})) {
      // A duplicate key is told apart from other failures because the user can act on it by naming
      // another lot; for the rest the database's own text is given.
      if (RestriccionesSQL::Clasificar(db.UltimoError(), s.SintaxisSQL() == esSQL_MySQL) ==
          RestriccionesSQL::Tipo::YaExiste)
        error = QStringLiteral("El lote ") + l.ItemCapaCodigo + QStringLiteral(" del artículo ") + l.idItem +
                QStringLiteral(" (unidad ") + l.idUnidad +
                QStringLiteral(") fue registrado desde otra estación mientras se preparaba este documento; no se "
                               "guardó nada. Indique otro lote.");
      else
        error = QStringLiteral("No se pudo registrar el lote ") + l.ItemCapaCodigo + QStringLiteral(" del artículo ") +
                l.idItem + QStringLiteral(": ") + db.UltimoError().text();
      return false;
    }
    QString capa = l.ItemCapaCodigo;
    if (!CapasInventario(db).CompletarCapa(l.idItem, inv, l.idUnidad, capa)) {
      error = QStringLiteral("No se pudo registrar el lote ") + l.ItemCapaCodigo + QStringLiteral(" del artículo ") +
              l.idItem + QStringLiteral(".");
      return false;
    }
  }
  return true;
}

// Claims the new lots and posts the document in one transaction. On success documento holds what
// the posting made of it; on failure it is given back as it came, with numeroPedido empty and a
// reason in error.
bool clsRenglonESInventario::ValidarConCapasNuevas(DocumentoEntradaSalida& documento,
                                                   ServiciosEntradaSalidaInventario& posteo, QWidget* dueno,
                                                   clsDB& db, QString& numeroPedido, QString& error) {
  const DocumentoEntradaSalida dado = documento;
  const QString inventario = documento.Inv.isEmpty() ? inventario_ : documento.Inv;
  error.clear();
  numeroPedido.clear();
  const QDateTime fecha = documento.FechaDoc;
  const clsDB::FinTransaccion fin = db.EjecutarTransaccion([&] {
    // The posting may write to the document, so the work starts from the given one. If the
    // transaction runs its body again, nothing of a failed attempt is carried over.
    documento = dado;
    error.clear();
    numeroPedido.clear();
    // The lots go first, because the posted lines name them; if one cannot be claimed, the posting
    // is not started.
    return ReclamarCapasNuevas(db, inventario, fecha, error) &&
           posteo.ValidarEntradaSalidaInventario(documento, dueno, db, numeroPedido, error);
  });
  if (fin == clsDB::FinTransaccion::Confirmada) return true;
  documento = dado;
  numeroPedido.clear();
  // The reason set by the work comes first. A commit that fails leaves none, so the database's
  // error is used, and a fixed text when that is blank too: the caller is not left without a
  // message.
  if (error.isEmpty()) error = db.UltimoError().text();
  if (error.trimmed().isEmpty()) error = QStringLiteral("No se pudo iniciar la transacción.");
  return false;
}

// To be called before the transaction, since both checks can open windows and wait for the user.
// The opposite lines are built first so that their serials are checked too, and lots are asked for
// only once the serials are in order.
bool clsRenglonESInventario::RevisarAntesDePostear(bool entrada, const QString& inventario,
                                                   bool noCorregirSerialesErroneos) {
  PrepararRenglonesOpuestos(entrada);
  return LoopSerialesValidados(noCorregirSerialesErroneos) &&
         LoopCapasOK(entrada, inventario.isEmpty() ? inventario_ : inventario);
}
// ---- import

void clsRenglonESInventario::AplicarCostosImportacion(const QList<CostoImportacionLinea>& costos) {
  // Costs are matched to lines by position, so a list of another length is refused before anything
  // changes.
  if (costos.size() != lineas_.size()) throw std::invalid_argument("un costo de importación por renglón");
  const QList<LineaMovimientoInventario> antes = lineas_;
  QList<LineaMovimientoInventario> nuevas = lineas_;
  for (qsizetype i = 0; i < nuevas.size(); ++i) {
    LineaMovimientoInventario& l = nuevas[i];
    l.CostoImportacion = costos[i].Costo;
    l.CostoUnitario = costos[i].CostoUnitario;
    // The landed cost replaces the price as a whole, so a discount left from before would be taken
    // off a figure it was not meant for.
    l.DescuentoUnitario = l.DescuentoTotal = Monto();
    l.CostoTotal = l.CostoUnitario * l.Cant;
  }
  lineas_ = nuevas;
  try {
    // As with the chained discounts, all lines are registered again; if one goes out of range, the
    // former lines and their tax details come back before the exception goes on.
    for (qint32 i = 1; i <= Renglones(); ++i) registrarImpuesto(i, false);
  } catch (...) {
    lineas_ = antes;
    for (qint32 i = 1; i <= Renglones(); ++i) registrarImpuesto(i, false);
    throw;
  }
  indiceAlDia_ = false;
}
