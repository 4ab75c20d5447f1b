#include "clsRenglonESInventario.h"

#include <limits>
#include <stdexcept>

#include "DocumentoEntradaSalida.h"
#include "RegistroServicios.h"
#include "ServiciosCompania.h"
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
  const i128 p = static_cast<i128>(base.diezmilesimas()) * porcentaje.diezmilesimas();
  const i128 q = entero_ancho::dividirMitadPar(p, static_cast<i128>(Monto::kEscala) * 100);
  if (!entero_ancho::cabeEn64(q)) throw std::overflow_error("el descuento excede el rango de montos");
  return Monto::desdeDiezmilesimas(static_cast<qint64>(q));
}

void avisar(const QString& texto) { ServicioMensajes::MsgBox(texto, vb::OKOnly | vb::Exclamation, QString()); }

QString inventarioActual() { return Servicio<ServiciosCompania>()->DatosCompania().Inv; }

}  // namespace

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

void clsRenglonESInventario::Limpiar() {
  PedidoVWEB.clear();
  ProveedorVWEB.clear();
  IngresoVWEB = 0;
  RestringidoVWEB = false;
  exencionPreguntada_ = false;
  lineas_.clear();
  indice_.clear();
  indiceAlDia_ = true;
  staging_ = LineaMovimientoInventario{};
  impuesto_->ResetearRenglones();
  cargosImponibles_ = cargosNoImponibles_ = Monto();
}

// ---- building the lines

bool clsRenglonESInventario::CargarLineaMovimiento(DatosLineaMercancia& d) { return cargar(d); }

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
  l.EstadoCapa = l.AplicaCapas ? LineaMovimientoInventario::kCapaExistente : LineaMovimientoInventario::kCapaSinRevisar;
  l.DescuentoTotal = l.DescuentoUnitario * l.Cant;
  l.CostoTotal = l.CostoUnitario * l.Cant;
  l.Patron.idPatron = d.idPatron;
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

qint32 clsRenglonESInventario::Agregar(DatosLineaMercancia& d, bool& condensar) {
  if (RestringidoVWEB) {
    avisar(QStringLiteral("Esta modalidad de operación no permite agregar nuevos renglones de forma manual.\n\nSi "
                          "desea agregar gastos como flete o transporte utilice el boton \"Subtotales\""));
    condensar = false;
    return 0;
  }
  if (d.ClaseI == -1) d.ClaseI = consultas_->ClaseImpuestoItem(d.idItem);
  if (!cargar(d)) {
    condensar = false;
    return 0;
  }
  LineaMovimientoInventario nueva = std::move(staging_);
  staging_ = LineaMovimientoInventario{};
  const ClaveLineaMercancia clave = ClaveLineaMercancia::De(nueva);
  qint32 k = 0;
  if (condensar && !lineas_.isEmpty()) k = buscarParaCondensar(clave);
  condensar = k > 0;

  if (condensar) {
    // Worked out on a copy: a figure out of range leaves the line as it was.
    const LineaMovimientoInventario antes = lineas_[k - 1];
    LineaMovimientoInventario m = antes;
    m.Cant = m.Cant + nueva.Cant;
    m.CostoTotal = m.CostoUnitario * m.Cant;
    m.DescuentoTotal = m.DescuentoUnitario * m.Cant;
    if (!m.Patron.idPatron.isEmpty()) {
      m.Patron.Cantidad = entero(m.Cant);
      for (int c = 1; c <= DatosPatron::kCeldas; ++c) {
        const qint64 suma = static_cast<qint64>(m.Patron.celda(c)) + nueva.Patron.celda(c);
        if (suma > std::numeric_limits<qint32>::max() || suma < std::numeric_limits<qint32>::min())
          throw std::overflow_error("una celda del patrón excede su rango");
        m.Patron.celda(c) = static_cast<qint32>(suma);
      }
      m.DescripcionPatron = consultas_->DescripcionPatron(m.Patron);
    }
    lineas_[k - 1] = m;
    try {
      registrarImpuesto(k, true);
    } catch (...) {
      lineas_[k - 1] = antes;
      throw;
    }
    if (m.Cant <= Monto()) indiceAlDia_ = false;
    return k;
  }

  if (Renglones() >= kMaximoRenglones) throw std::length_error("el documento no admite más renglones");
  nueva.Componentes = consultas_->Componentes(nueva.idItem);
  const bool objetivo = nueva.Cant > Monto();
  lineas_.append(std::move(nueva));
  const qint32 n = Renglones();
  try {
    registrarImpuesto(n, false);
  } catch (...) {
    lineas_.removeLast();
    throw;
  }
  if (indiceAlDia_ && objetivo && !indice_.contains(clave)) indice_.insert(clave, n);
  return n;
}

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
    if (l.AplicaCapas) l.CapaVence = linea.CapaVence;
  }
  return n;
}

void clsRenglonESInventario::registrarImpuesto(qint32 renglon, bool soloCantidad) {
  LineaMovimientoInventario& l = lineas_[renglon - 1];
  const std::optional<ResultadoRenglonImpuesto> r = impuesto_->AgregarEditarDatos_Item(
      soloCantidad, l.CostoUnitario - l.DescuentoUnitario, l.Cant, renglon, l.Exento, l.ClaseI);
  if (r) {
    l.Impuesto = r->impuesto;
    if (!soloCantidad) l.AlicuotaImpuesto = r->alicuota.aMonto();
    return;
  }
  QString codigo;
  if (l.ClaseI >= 0 && l.ClaseI < clsImpuesto::kClases && impuesto_->ValoresImpuesto(codigo, l.ClaseI) != nullptr)
    throw std::overflow_error("el impuesto del renglón excede el rango de montos");
  // A class without a current tax: the line goes untaxed.
  l.Impuesto = Monto();
  l.AlicuotaImpuesto = Monto();
}

qint32 clsRenglonESInventario::buscarParaCondensar(const ClaveLineaMercancia& clave) {
  if (!indiceAlDia_) reconstruirIndice();
  return indice_.value(clave, 0);
}

void clsRenglonESInventario::reconstruirIndice() {
  indice_.clear();
  for (qint32 i = 0; i < Renglones(); ++i) {
    const LineaMovimientoInventario& l = lineas_[i];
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
  if (renglon < 1 || renglon > Renglones()) return 0;
  return lineas_[renglon - 1].Cant.aEntero32().value_or(0);
}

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

bool clsRenglonESInventario::Editar(qint32 id, DatosLineaMercancia& d, bool avisarError) {
  if (id < 1 || id > Renglones()) {
    if (avisarError)
      ServicioMensajes::MsgBox(QStringLiteral("El renglón %1 no existe.").arg(id), vb::OKOnly | vb::Critical,
                               QStringLiteral("Error"));
    return false;
  }
  const LineaMovimientoInventario antes = lineas_[id - 1];
  if (RestringidoVWEB && d.Cant > Monto(antes.vwebCantidad)) {
    avisar(QStringLiteral("La cantidad máxima en este renglón es ") + QString::number(antes.vwebCantidad));
    d.Cant = Monto(antes.vwebCantidad);
  }
  try {
    if (d.ClaseI == -1) d.ClaseI = consultas_->ClaseImpuestoItem(d.idItem);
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
      impuesto_->AgregarEditarDatos_Item(false, antes.CostoUnitario - antes.DescuentoUnitario, antes.Cant, id,
                                         antes.Exento, antes.ClaseI);
      throw;
    }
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
  if (lineas_.isEmpty()) exencionPreguntada_ = false;
  return true;
}

void clsRenglonESInventario::RefrescarDescripcionItem(qint32 id) {
  if (id < 1 || id > Renglones()) return;
  LineaMovimientoInventario& l = lineas_[id - 1];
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
  return ActualizarImpuesto(idImpuesto, false) ? alicuotaActual_ : Monto();
}

std::optional<ImpuestoUnico> clsRenglonESInventario::UnicoImpuestoHomogeneo() {
  if (lineas_.isEmpty()) return ImpuestoUnico{};
  // Only the lines count: the charge lines are the document's, not a tax
  // the lines carry.
  qint32 posicion = -1;
  bool exento = false;
  for (qint32 i = 1; i <= Renglones(); ++i) {
    std::vector<qint32> posiciones;
    impuesto_->DetallesRenglon(i, &posiciones);
    if (posiciones.size() > 1) return std::nullopt;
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
  if (const ImpuestoDocumento* t = impuesto_->Posicion(posicion)) {
    u.idImpuesto = t->fila.idImpuesto;
    u.alicuota = t->fila.alicuota;
    u.siglas = t->fila.siglas;
  }
  return u;
}

void clsRenglonESInventario::DefaultExentoOK(bool forzar) {
  if (exencionPreguntada_) return;
  if (!forzar && impuesto_->ZonaLibre()) {
    const QString siglas = impuesto_->SiglasPredeterminadas();
    const QStringList opciones{QStringLiteral("Exento de ") + siglas, QStringLiteral("No exento de ") + siglas};
    const qint32 r = elegir_ ? elegir_(QStringLiteral("Modalidad de Impuesto"), opciones, 1) : 1;
    if (r == 2) impuesto_->EstablecerZonaLibre(false);
  }
  exencionPreguntada_ = true;
}

void clsRenglonESInventario::ActualizarDescuentoImpuesto(const Monto& valor) {
  impuesto_->EstablecerOtroDescuento(valor);
}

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
  DocumentoEntradaSalida d = encabezado;
  d.Renglones.clear();
  d.Renglones.reserve(lineas_.size());
  if (d.Inv.isEmpty()) d.Inv = inventario_;
  d.DesdeTraslado = d.DesdeTraslado || DesdeTraslado;
  if (modoImportado_) d.CostoImportacion.EsImportado = true;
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
    r.EsEntrada = l.Entrada;
    r.Exento = l.Exento;
    r.EsImportado = l.CostoImportacion.EsImportado;
    r.FactorCambio = l.CostoImportacion.Ext_FactorCambio;
    r.FactorCambioDEF = l.CostoImportacion.Ext_FactorCambioDEF;
    r.Moneda = l.CostoImportacion.Ext_Moneda;
    r.idUnidad = l.idUnidad;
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

// ---- import

void clsRenglonESInventario::AplicarCostosImportacion(const QList<CostoImportacionLinea>& costos) {
  if (costos.size() != lineas_.size()) throw std::invalid_argument("un costo de importación por renglón");
  const QList<LineaMovimientoInventario> antes = lineas_;
  QList<LineaMovimientoInventario> nuevas = lineas_;
  for (qsizetype i = 0; i < nuevas.size(); ++i) {
    LineaMovimientoInventario& l = nuevas[i];
    l.CostoImportacion = costos[i].Costo;
    l.CostoUnitario = costos[i].CostoUnitario;
    l.DescuentoUnitario = l.DescuentoTotal = Monto();
    l.CostoTotal = l.CostoUnitario * l.Cant;
  }
  lineas_ = nuevas;
  try {
    for (qint32 i = 1; i <= Renglones(); ++i) registrarImpuesto(i, false);
  } catch (...) {
    lineas_ = antes;
    for (qint32 i = 1; i <= Renglones(); ++i) registrarImpuesto(i, false);
    throw;
  }
  indiceAlDia_ = false;
}
