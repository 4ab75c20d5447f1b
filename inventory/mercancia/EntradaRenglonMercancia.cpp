/*
 * Builds one line of a goods entry or exit in linea_ and stores it in the collection. A load
 * resolves the code, reads the item, proposes its cost and settles its quantity; the field rules
 * then adjust that same linea_, and AgregarRenglonActual copies it into the collection as a new
 * line or over the one being edited. renglonCargado_ tells that an item was accepted, while
 * editando_ and renglonEditado_ decide where the line goes. Storing clears only these flags, so
 * PrepararNuevoRenglon has to run before the next line if nothing of the last one may remain in
 * linea_.
 */
#include "EntradaRenglonMercancia.h"

#include <stdexcept>

#include "balanza/Balanza.h"
#include "clsRenglonESInventario.h"
#include "mensajes/ServicioMensajes.h"
#include "stock/AvisosInventario.h"

namespace {

const QString kSeleccione = QStringLiteral("Seleccione primero un elemento de la lista");

// The collection takes costs under price names: CostoUnitario goes to PrecioUnitario, CostoTotal
// to PrecioTotalNeto. New and edited lines both pass through here, so a field of the line that is
// not copied does not reach the collection.
DatosLineaMercancia aDatos(const LineaMovimientoInventario& l) {
  DatosLineaMercancia d;
  d.idItem = l.idItem;
  d.Descripcion = l.Descripcion;
  d.idLista = l.idLista;
  d.Cant = l.Cant;
  d.idDeposito = l.idDeposito;
  d.AlicuotaImpuesto = l.AlicuotaImpuesto;
  d.PrecioUnitario = l.CostoUnitario;
  d.PrecioTotalNeto = l.CostoTotal;
  d.Descuento = l.DescuentoUnitario;
  d.DescuentoTotalNeto = l.DescuentoTotal;
  d.PrecioModificadoManual = l.CostoModificadoManual;
  d.Entrada = l.Entrada;
  d.Exento = l.Exento;
  d.CostoImportacion = l.CostoImportacion;
  d.idPatron = l.Patron.idPatron;
  d.Patron = l.Patron.C;
  d.RequiereSerial = l.RequiereSeriales;
  d.Unidad = l.idUnidad;
  d.vwebMI = 0;
  d.vwebCantidad = 0;
  d.ClaseI = -1;
  d.Capa = l.ItemCapaCodigo;
  d.ModoCant = l.ModoCantidad;
  return d;
}

}  // namespace

EntradaRenglonMercancia::EntradaRenglonMercancia(clsRenglonESInventario& coleccion, IFuenteRenglonMercancia& fuente,
                                                 const IEstadoVentanaMercancia& estado)
    : coleccion_(coleccion), fuente_(fuente), estado_(estado) {}

// Empty text gives no value rather than 0; ValidarCosto and ValidarDescuento, where empty means 0,
// test for it before calling. The locale reading comes first, so a text valid in both forms takes
// its locale meaning.
std::optional<Monto> EntradaRenglonMercancia::LeerNumero(const QString& texto) {
  const QString t = texto.trimmed();
  if (t.isEmpty()) return std::nullopt;
  if (auto m = Monto::leer(t)) return m;
  return Monto::leerInvariante(t);
}

bool EntradaRenglonMercancia::PermiteDecimales() const {
  return Balanza::ModoCantidadPermiteDecimales(linea_.ModoCantidad.UtilizaBalanzaVenta);
}

// Reads Exento and idItem from linea_, so both must be set before the call; ProponerCostoRenglon
// stores the exempt flag first for this reason.
Monto EntradaRenglonMercancia::alicuotaItem() const {
  // The rate of the item's own tax class, never one left by another line.
  if (linea_.Exento || linea_.idItem.isEmpty()) return Monto();
  const qint32 clase = coleccion_.Consultas().ClaseImpuestoItem(linea_.idItem);
  return coleccion_.IVARenglon().AlicuotaPredeterminada(clase).aMonto();
}

// When the product has no representable result, the previous total stays.
void EntradaRenglonMercancia::recalcularCostoTotal() {
  linea_.CostoTotal = linea_.CostoUnitario.multiplicar(linea_.Cant).value_or(linea_.CostoTotal);
}

bool EntradaRenglonMercancia::CargarItemRenglon(const QString& codigo, const Monto& cantidad) {
  return cargarItem(codigo, cantidad, false);
}

bool EntradaRenglonMercancia::CargarItemTecleado(const QString& texto) { return cargarItem(texto, Monto(1), true); }

bool EntradaRenglonMercancia::cargarItem(const QString& codigoDado, const Monto& cantidad, bool interactivo) {
  // Clears validando_ on every way out of the function, early returns included. While it is set,
  // CambiarUnidad ignores picks, so filling the unit list during a load cannot change the line.
  struct Fin {
    bool& v;
    ~Fin() { v = false; }
  } fin{validando_};
  validando_ = true;
  renglonCargado_ = false;
  if (!estado_.Agregar()) {
    pitido();
    return false;
  }
  const QString codigo = codigoDado.trimmed();
  // False covers both a loaded item and nothing done; RenglonCargado() tells them apart, since it
  // was cleared above and is set again only at the end.
  if (codigo.isEmpty()) return false;

  CodigoItemResuelto r;
  r.Codigo = codigo;
  fuente_.ResolverCodigo(r, estado_.Inventario());
  const bool resuelto = r.Encontrado && !r.Codigo.isEmpty();
  // A code that does not resolve is still tried as an item code as it was given.
  const QString idItem = resuelto ? r.Codigo : codigo;
  if (interactivo)
    codigoMostrado_ = resuelto && r.Codigo != codigo ? r.Codigo : fuente_.AcomodarCodigo(codigo);

  IFuenteRenglonMercancia::Item item;
  switch (fuente_.LeerItem(idItem, item)) {
    case IFuenteRenglonMercancia::Lectura::Error:
      ServicioMensajes::MsgBox(QStringLiteral("No se puede abrir tabla de artículos"), vb::Critical,
                               estado_.Titulo());
      return true;
    case IFuenteRenglonMercancia::Lectura::NoEncontrado:
      ServicioMensajes::MsgBox(QStringLiteral("No se encuentra este artículo: ") + codigo, vb::Exclamation,
                               estado_.Titulo());
      return true;
    case IFuenteRenglonMercancia::Lectura::Encontrado:
      break;
  }

  // Every line starts from nothing: no lot, expiry, label, rate or
  // components of the line entered before.
  LineaMovimientoInventario nueva;
  nueva.ModoCantidad = DatosModoCantidad{};
  unidades_ = fuente_.Unidades(item.idItem);
  nueva.idUnidad = unidades_.value(0);
  // The unit found with the code wins over the item's first unit: with units UND and CAJA, a code
  // resolved to CAJA loads the line in CAJA.
  if (r.Encontrado && !r.Unidad.isEmpty()) nueva.idUnidad = r.Unidad;
  if (!AvisosInventario::AvisarSinPresentaciones(nueva.idUnidad)) return true;
  nueva.Descripcion = item.Descripcion;
  nueva.idItem = item.idItem;
  nueva.Entrada = estado_.EsFormularioEntrada();
  // ProponerCostoRenglon reads the unit from linea_ and writes its results there, so the new line
  // has to be in place before the call. The copy brings the former line back if the cost or the
  // quantity is refused.
  const LineaMovimientoInventario antes = linea_;
  linea_ = nueva;
  if (!ProponerCostoRenglon(item.idItem)) {
    linea_ = antes;
    return true;
  }
  linea_.Cant = interactivo ? Monto(1) : cantidad;
  linea_.idDeposito = deposito_;
  linea_.DescuentoUnitario = Monto();
  linea_.DescuentoTotal = Monto();
  linea_.Entrada = estado_.EsFormularioEntrada();
  linea_.Patron = DatosPatron{};
  linea_.Patron.idPatron = item.idPatron;
  linea_.RequiereSeriales = item.RequiereSeriales;
  linea_.AlicuotaImpuesto = alicuotaItem();

  // The quantity check works on copies, and linea_ takes them only once it has accepted.
  Monto cant = linea_.Cant;
  DatosModoCantidad modo = linea_.ModoCantidad;
  if (!fuente_.CantidadSegunModo(linea_.idItem, linea_.idUnidad, cant, modo)) {
    // Refused: the current line is what it was before this item.
    linea_ = antes;
    pitido();
    return true;
  }
  linea_.Cant = cant;
  linea_.ModoCantidad = modo;
  recalcularCostoTotal();
  renglonCargado_ = true;
  // A new item is a new line, even after a line was put back for editing.
  editando_ = false;
  renglonEditado_ = 0;
  return false;
}

// The unit must already be in linea_. The only early return comes before the first write to
// linea_, which lets CambiarUnidad undo a refusal by restoring the unit alone.
bool EntradaRenglonMercancia::ProponerCostoRenglon(const QString& idItem) {
  RegistroCosto rc;
  rc.idItem = idItem;
  rc.Unidad = linea_.idUnidad;
  rc.Inventario = estado_.Inventario();
  rc.AvisarError = true;
  const bool salida = !estado_.EsFormularioEntrada();
  rc.SolicitarCapa = salida;
  if (!fuente_.Costo(rc)) return false;
  // The line takes the size of the cost without its sign: -12.50 is proposed as 12.50.
  linea_.CostoUnitario = rc.CostoActual.esNegativo() ? -rc.CostoActual : rc.CostoActual;
  linea_.Exento = rc.Exento;
  linea_.CostoImportacion = fuente_.CostoImportacion(idItem, linea_.idUnidad, salida ? rc.Capa : QString(),
                                                      estado_.Inventario());
  if (estado_.Agregar() && estado_.ModoImportacion()) {
    typeCostoImportacion& ci = linea_.CostoImportacion;
    // A record in another mode is turned into mode 0: the whole external unit cost becomes the FOB
    // part, and freight and insurance go to zero so that they are not counted on top of it.
    if (ci.Ext_CostoModalidad != 0) {
      ci.Ext_CostoModalidad = 0;
      ci.Ext_CostoUnitarioFOB = ci.Ext_CostoUnitario;
      ci.Ext_CostoUnitarioFlete = Monto();
      ci.Ext_CostoUnitarioSeguro = Monto();
      ci.Ext_PorcentajeSeguro = TasaImpuesto();
      ci.Ext_ModoCalculoFlete = 0;
    }
    ci.Ext_Moneda = estado_.Moneda();
    const std::optional<Monto> tasa = LeerNumero(estado_.TasaCambioTexto());
    // An empty or unreadable rate counts as 1, which leaves amounts unconverted.
    ci.Ext_FactorCambio = tasa ? TasaImpuesto::desdeMonto(*tasa) : TasaImpuesto::desdeEntero(1);
    ci.Ext_FactorCambioDEF = estado_.FactorMoneda();
    ci.EsImportado = true;
  }
  if (salida) linea_.ItemCapaCodigo = rc.Capa;
  linea_.AlicuotaImpuesto = alicuotaItem();
  return true;
}

// Every refusal returns with Guardado false and the editing state untouched, so the same line can
// be tried again.
EntradaRenglonMercancia::Agregado EntradaRenglonMercancia::AgregarRenglonActual() {
  Agregado a;
  // No item accepted (a cancelled load left nothing to store).
  if (linea_.idItem.isEmpty()) return a;
  coleccion_.DefaultExentoOK(false);
  // The free zone can only add the exemption; it does not remove one the item already has.
  linea_.Exento = linea_.Exento || coleccion_.IVARenglon().ZonaLibre();

  if (!linea_.Patron.idPatron.isEmpty()) {
    linea_.Patron.Cantidad = linea_.Cant.aEntero32().value_or(0);
    // With a callback set, the accepted cells decide the quantity: cells of 2, 3 and 1 make Cant
    // 6, whatever was typed before. Cells adding up to 0 store nothing.
    if (desglose_) {
      if (!desglose_(linea_)) return a;
      qint64 suma = 0;
      for (qint32 c : linea_.Patron.C) suma += c;
      if (suma == 0) return a;
      linea_.Cant = Monto::desdeEntero(suma);
      linea_.Patron.Cantidad = static_cast<qint32>(suma);
    }
  }
  linea_.idDeposito = deposito_;
  linea_.Entrada = estado_.EsFormularioEntrada();

  DatosLineaMercancia d = aDatos(linea_);
  try {
    if (editando_) {
      // The line remembered when editing began, whatever row the list
      // has selected since.
      if (!coleccion_.Editar(renglonEditado_, d, true)) return a;
      a.Guardado = true;
      a.Indice = renglonEditado_;
    } else {
      const bool agrupar = estado_.AgruparNuevosRenglones();
      bool condensar = agrupar;
      const qint32 i = coleccion_.Agregar(d, condensar);
      // Line numbers start at 1, so 0 or less means that nothing was added.
      if (i <= 0) return a;
      a.Guardado = true;
      a.Indice = i;
      // A line that was appended is the last one. With 5 lines and i = 2 the data went into an
      // existing line, so painting the last row would not show it.
      a.RepintarTodo = agrupar || i != coleccion_.Renglones();
    }
  } catch (const std::exception& e) {
    ServicioMensajes::MsgBox(QString::fromUtf8(e.what()), vb::Critical, estado_.Titulo());
    return a;
  }
  editando_ = false;
  renglonEditado_ = 0;
  renglonCargado_ = false;
  return a;
}

// The chosen warehouse outlives the reset and is put on the empty line; unidades_ is left as it
// was.
void EntradaRenglonMercancia::PrepararNuevoRenglon() {
  renglonCargado_ = false;
  editando_ = false;
  renglonEditado_ = 0;
  codigoMostrado_.clear();
  linea_ = LineaMovimientoInventario{};
  linea_.idDeposito = deposito_;
  linea_.Entrada = estado_.EsFormularioEntrada();
}

bool EntradaRenglonMercancia::CargarRenglonEnCampos(qint32 indice, bool soloRegistro) {
  if (indice < 1 || indice > coleccion_.Renglones()) return false;
  linea_ = coleccion_.Renglon(indice);
  linea_.Patron.Cantidad = linea_.Cant.aEntero32().value_or(0);
  // With soloRegistro only linea_ changes: the editing flags, the unit list and the warehouse stay
  // as they were.
  if (soloRegistro) return true;
  editando_ = true;
  renglonEditado_ = indice;
  renglonCargado_ = false;
  unidades_ = fuente_.Unidades(linea_.idItem);
  // Storing stamps deposito_ on the line, so the line's own warehouse is selected here; otherwise
  // an edit would move it to the one last chosen.
  if (!linea_.idDeposito.isEmpty()) deposito_ = linea_.idDeposito;
  return true;
}

void EntradaRenglonMercancia::Abandonar() {
  renglonCargado_ = false;
  editando_ = false;
  renglonEditado_ = 0;
}

bool EntradaRenglonMercancia::EliminarRenglon(qint32 indice) {
  if (!estado_.Agregar()) {
    pitido();
    return false;
  }
  if (indice < 1 || indice > coleccion_.Renglones()) {
    ServicioMensajes::MsgBox(kSeleccione, vb::Exclamation, estado_.Titulo());
    return false;
  }
  // Removing a line can shift the numbers of those after it, so an edit in progress is dropped
  // first; renglonEditado_ could otherwise point at another line.
  if (renglonCargado_ || editando_) Abandonar();
  if (!coleccion_.EliminarItem(indice)) return false;
  editando_ = false;
  return true;
}

bool EntradaRenglonMercancia::ValidarCantidad(QString& texto, bool modificado) {
  const std::optional<Monto> v = LeerNumero(texto);
  if (!v) {
    pitido();
    texto = QStringLiteral("1");
    return false;
  }
  // An untouched field is accepted without writing linea_, so a quantity shown rounded does not
  // replace the exact one.
  if (!modificado) return true;
  Monto c = *v;
  // Below one unit a typed quantity is one; a weighed or measured unit
  // keeps its fractions above zero.
  const bool bajo = PermiteDecimales() ? c <= Monto() : c < Monto(1);
  if (bajo) {
    c = Monto(1);
    texto = QStringLiteral("1");
  }
  linea_.Cant = c;
  recalcularCostoTotal();
  return true;
}

bool EntradaRenglonMercancia::ValidarCosto(const QString& texto, bool modificado) {
  std::optional<Monto> v = texto.trimmed().isEmpty() ? std::optional<Monto>(Monto()) : LeerNumero(texto);
  if (!v) return false;
  if (modificado) tomarCosto(*v);
  return true;
}

// Both ways of typing a cost end here, so both mark it as set by hand and refresh the total.
void EntradaRenglonMercancia::tomarCosto(const Monto& costo) {
  linea_.CostoUnitario = costo;
  linea_.CostoModificadoManual = true;
  recalcularCostoTotal();
}

bool EntradaRenglonMercancia::CostoConImpuesto(const QString& texto, bool modificado) {
  const std::optional<Monto> v = modificado ? LeerNumero(texto) : std::nullopt;
  if (!v) {
    pitido();
    return false;
  }
  // The rate is a fraction: at 0.16 the divisor is 1.16, and a typed 116 gives a cost of 100.
  const Monto divisor = Monto(1) + linea_.AlicuotaImpuesto;
  const std::optional<Monto> sin = v->dividir(divisor);
  if (!sin) {
    pitido();
    return false;
  }
  const Monto redondeado = sin->redondearComprobado(decimales_).value_or(*sin);
  tomarCosto(redondeado);
  return true;
}

bool EntradaRenglonMercancia::ValidarDescuento(const QString& texto, bool modificado) {
  if (estado_.ModoImportacion()) return true;
  std::optional<Monto> v = texto.trimmed().isEmpty() ? std::optional<Monto>(Monto()) : LeerNumero(texto);
  if (!v) return false;
  if (modificado) tomarDescuento(*v);
  return true;
}

// The cap comes before the floor, so the discount ends at 0 even if the unit cost is negative.
void EntradaRenglonMercancia::tomarDescuento(const Monto& descuento) {
  Monto d = descuento;
  if (d > linea_.CostoUnitario) d = linea_.CostoUnitario;
  if (d.esNegativo()) d = Monto();
  linea_.DescuentoUnitario = d;
  linea_.DescuentoTotal = d.multiplicar(linea_.Cant).value_or(linea_.DescuentoTotal);
}

// For a cost of 10 and a quantity of 4, 15 as a percentage gives 1.50 per unit and 6 for the line.
// As an amount, 10 over 3 units gives 3.33 with two decimals, and tomarDescuento then works the
// total out again from it as 9.99.
EntradaRenglonMercancia::Descuento EntradaRenglonMercancia::CalcularDescuentoRenglon(const QString& texto,
                                                                                     bool comoMonto) {
  const std::optional<Monto> leido = LeerNumero(texto);
  if (!leido) {
    pitido();
    return Descuento::NoNumero;
  }
  Monto v = *leido;
  // If the line amount cannot be represented, the largest Monto stands in, so the upper limit does
  // not reject the typed amount.
  const Monto importe = linea_.CostoUnitario.multiplicar(linea_.Cant).value_or(Monto::maximo());
  const bool valido = comoMonto ? (!v.esNegativo() && v <= importe) : (!v.esNegativo() && v <= Monto(99));
  if (!valido) v = Monto();
  if (comoMonto) {
    if (linea_.Cant.esCero()) {
      pitido();
      return Descuento::CantidadCero;
    }
    linea_.DescuentoTotal = v;
    linea_.DescuentoUnitario = v.dividir(linea_.Cant).value_or(Monto());
  } else {
    linea_.DescuentoUnitario = linea_.CostoUnitario.multiplicar(v).value_or(Monto()).dividir(100).value_or(Monto());
    linea_.DescuentoTotal = linea_.DescuentoUnitario.multiplicar(linea_.Cant).value_or(Monto());
  }
  const Monto mostrado = linea_.DescuentoUnitario.redondearComprobado(decimales_).value_or(linea_.DescuentoUnitario);
  if (!estado_.ModoImportacion()) tomarDescuento(mostrado);
  return Descuento::Calculado;
}

bool EntradaRenglonMercancia::CambiarUnidad(const QString& unidad) {
  if (validando_ || llenando_ || !estado_.Agregar()) return false;
  if (linea_.idItem.isEmpty() || unidad.isEmpty()) return false;
  const QString antes = linea_.idUnidad;
  // The new unit goes in first because the cost is looked up for the unit in linea_.
  linea_.idUnidad = unidad;
  if (!ProponerCostoRenglon(linea_.idItem)) {
    linea_.idUnidad = antes;
    return false;
  }
  // The discount was set against the former unit's cost, so it does not carry over.
  linea_.DescuentoUnitario = Monto();
  linea_.DescuentoTotal = Monto();
  recalcularCostoTotal();
  return true;
}
