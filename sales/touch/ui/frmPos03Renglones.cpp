// The touch sale window's lines: a panel press or a typed code becomes a
// priced line of the sale, and the large buttons change the selected line.
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

#include "RegistroServicios.h"
#include "busqueda/IVentanaBusquedaTouch.h"
#include "busqueda/basBusquedaTouch.h"
#include "clsDB.h"
#include "dialogos/ui/frmPromptDescripcion.h"
#include "nucleo/Core.h"
#include "patrones/ui/frmDesglosarPatrones.h"
#include "variantes/ui/frmSeleccionarVariante.h"
#include "lineas/DatosAgregarLinea.h"
#include "lineas/clsRenglonFactura.h"
#include "mensajes/ServicioMensajes.h"
#include "pos/AgregadoLineaPos.h"
#include "pos01/EntornoPos01.h"
#include "precios/PrecioRenglonVenta.h"
#include "precios/PreciosVenta.h"
#include "preguntas/PreguntasDocumento.h"
#include "restaurante/CopiasRenglones.h"
#include "touch/ui/frmPos03.h"
#include "venta/clsRegistroVenta.h"

namespace {

// The most the quantity buttons give a line.
constexpr qint32 kCantidadMaxima = 9999;

}  // namespace

void frmPos03::BotonPresionado(const SolicitudBoton& s) {
  if (!mVenta) return;
  if (!Agregar()) {
    Pitar();
    return;
  }
  if (!s.VendeItem()) return;
  // In a point's preview the item is priced only in the point's lists; with
  // none of them there is no price.
  if (s.ListasSimuladas && s.ListasPermitidas.isEmpty()) {
    Pitar();
    return;
  }
  mLineaNueva = mLineaVacia;
  mLineaNueva.Comandera = s.Comanderas;
  // A typed or searched item, or a button without areas, goes to the
  // ambient's kitchen area.
  if (mLineaNueva.Comandera.Cantidad == 0 && !comanderaBusqueda_.isEmpty())
    mLineaNueva.Comandera.Agregar(comanderaBusqueda_);
  if (!ElegirVariantesBoton(s, mLineaNueva)) return;
  // A press never names a pattern cell: the pattern's cells are asked.
  celdaPatronCodigo_ = 0;
  clsRenglonFactura& r = mVenta->Renglones();
  bool cancelado = false, porBarcode = false, agregando = false;
  qint32 posicion = 0;
  QString lista, serial, codigo = s.idItem;
  const QString idLista = s.idLista.isEmpty() ? QStringLiteral("DEF") : s.idLista;
  const LineaVenta plantilla = mLineaNueva;
  // The document resolves, prices and quantifies the item as for every
  // selling window; the request's quantity, warehouse and discount follow.
  // A quantity pressed before the item multiplies the request's.
  qint64 cantidad = s.Cant > 0 ? s.Cant : 1;
  if (cantidadPendiente_ > 1) cantidad = std::min<qint64>(cantidad * cantidadPendiente_, kCantidadMaxima);
  mVenta->AgregarLineaFormularioVenta(*this, false, mAgruparRenglon, lista, false, QString(), Monto(1), porBarcode,
                                      posicion, serial, agregando, mLineaNueva, true, codigo, cancelado, true,
                                      s.idItem, idLista, static_cast<qint32>(cantidad), false, Monto(), s.idUnidad);
  if (cancelado || !agregando) {
    mLineaNueva = mLineaVacia;
    return;
  }
  mLineaNueva.Comandera = plantilla.Comandera;
  mLineaNueva.Variante = plantilla.Variante;
  if (!s.idDeposito.isEmpty()) mLineaNueva.idDeposito = s.idDeposito;
  if (mLineaNueva.idDeposito.isEmpty()) mLineaNueva.idDeposito = QStringLiteral("DEF");
  if (s.Descuento > Monto()) mLineaNueva.DescuentoUnitario = s.Descuento;
  EditarDescripcionRenglon();
  // An item sold in a size pattern is broken into its cells (unless a
  // scanned code named the cell); a total of 0 adds nothing.
  if (!mLineaNueva.Patron.idPatron.isEmpty() && celdaPatronCodigo_ == 0) {
    mLineaNueva.Patron.Cantidad = static_cast<qint32>(mLineaNueva.Cant.aEntero64());
    if (!CeldasPatron(mLineaNueva.Patron) || mLineaNueva.Patron.Cantidad <= 0) {
      mLineaNueva = mLineaVacia;
      return;
    }
    mLineaNueva.Cant = Monto::desdeEntero(mLineaNueva.Patron.Cantidad);
  }
  mLineaNueva.CalcularTotales();
  // Adding a line cancels a document discount: its figure was computed on
  // the lines as they were.
  if (!mVenta->DescuentoGlobal().esCero()) mVenta->DescuentoGlobal(Monto());
  // A line the stock cannot give, for a user who may not sell short, is
  // refused here, before it reaches the account or its kitchen.
  if (clsDB* db = BaseDatos();
      db && !existenciaEntrada_.LineaOK(*mVenta, *db, mLineaNueva, QString(), entorno_->InventarioActual(), 0)) {
    mLineaNueva = mLineaVacia;
    return;
  }
  DatosAgregarLinea d = AgregadoLineaPos::Datos(mLineaNueva, mAgruparRenglon, QString());
  d.Comandera = mLineaNueva.Comandera;
  d.Variante = mLineaNueva.Variante;
  const qint32 pos = r.Agregar(d);
  if (pos <= 0) return;
  // Used by this line; a refused or cancelled add above keeps it waiting.
  FijarCantidadPendiente(0, -1);
  // A new last line is appended to the list; a line grouped into an
  // earlier one repaints the whole list.
  RepintarRenglones(pos, pos == r.Renglones() ? mAgruparRenglon : true);
  repintarConSeleccion_ = false;
  RepintarLineaVenta(mLineaNueva, true, false);
  RepintarTotales();
}

bool frmPos03::ElegirVariantesBoton(const SolicitudBoton& s, LineaVenta& linea) {
  if (ElegirVariantes) return ElegirVariantes(s, linea);
  clsDB* db = BaseDatos();
  if (!db) return false;
  frmSeleccionarVariante v(*db, this);
  v.PrepararForm(s.idAmbiente, s.Padre, s.idCategoria);
  // Nothing to choose: the line goes on as the button has it.
  if (!v.Preparado() || !v.TieneElementos()) return v.Preparado();
  v.exec();
  if (!v.SeAcepto()) return false;
  ListaCodigosLinea elegidas;
  for (qint32 i = 1; i <= v.NumeroSeleccionados(); ++i) elegidas.Agregar(v.Seleccionado(i));
  linea.Variante = elegidas;
  return true;
}

void frmPos03::EditarDescripcionRenglon() {
  if (!mLineaNueva.DescripcionModificable) return;
  bool modificado = false;
  const QString texto = PreguntarDescripcion ? PreguntarDescripcion(mLineaNueva.Descripcion, modificado)
                                             : frmPromptDescripcion::PedirDescripcion(mLineaNueva.Descripcion, QString(),
                                                                                      0, this, true, &modificado,
                                                                                      BaseDatos());
  if (!modificado) return;
  mLineaNueva.Descripcion = texto;
  mLineaNueva.TieneDescripcionPersonal = true;
  RepintarLineaVenta(mLineaNueva, true, false);
}

bool frmPos03::CeldasPatron(DatosPatron& patron) {
  if (PreguntarCeldasPatron) return PreguntarCeldasPatron(patron);
  clsDB* db = BaseDatos();
  if (!db) return false;
  return frmDesglosarPatrones::PedirCeldasLinea(*db, patron, this);
}

void frmPos03::AgregarItemPorCodigo() {
  const QString texto = cmbItem_->text().trimmed();
  cmbItem_->clear();
  if (texto.isEmpty()) {
    Pitar();
    return;
  }
  if (!mVenta) return;
  if (!Agregar()) {
    Pitar();
    return;
  }
  SolicitudBoton s;
  s.idItem = texto;
  s.Cant = 1;
  s.idDeposito = QStringLiteral("DEF");
  s.idLista = QStringLiteral("DEF");
  // An unknown code is dropped without a message; the document tells of
  // the others (no unit, no price).
  BotonPresionado(s);
  celdaPatronCodigo_ = 0;
}

void frmPos03::bBuscar_Click() {
  cmbItem_->clear();
  QString codigo;
  if (BuscarItem) {
    codigo = BuscarItem();
  } else {
    QString secundario;
    basBusquedaTouch::BusquedaTouch(codigo, IVentanaBusquedaTouch::kItems, this, secundario);
  }
  if (codigo.isEmpty()) return;
  cmbItem_->setText(codigo);
  AgregarItemPorCodigo();
}

void frmPos03::bCant_Click(int indice) {
  if (indice < 0 || indice >= static_cast<int>(bCant_.size())) return;
  // A click checks the button by itself: however the press ends, the
  // buttons show again only the quantity that waits.
  struct Mostrar {
    frmPos03& f;
    ~Mostrar() { f.FijarCantidadPendiente(f.cantidadPendiente_, f.botonPendiente_); }
  } mostrar{*this};
  qint32 cantidad = indice;
  if (indice == 0) {
    qint32 n = 1;
    const QString texto = QStringLiteral("Favor introduzca una cantidad y pulse Enter");
    // The program's own whole-number prompt unless the opener gave one.
    if (!(PedirNumeroEntero ? PedirNumeroEntero(texto, n)
                            : PreguntasDocumento().PedirNumeroEntero(n, n, texto, true)))
      return;
    cantidad = n < 1 ? 1 : n;
  }
  if (cantidad > kCantidadMaxima) cantidad = kCantidadMaxima;
  if (!Agregar() || !mVenta) {
    Pitar();
    return;
  }
  const qint32 i = RenglonSeleccionado(false);
  if (i <= 0) {
    // No line to change: the quantity is for the next one (x1 lets none
    // wait).
    FijarCantidadPendiente(cantidad > 1 ? cantidad : 0, indice);
    return;
  }
  FijarCantidadPendiente(0, -1);
  clsRenglonFactura& r = mVenta->Renglones();
  if (modoCuenta_ && CopiasRenglones::RenglonEsSoloLectura(r, i)) {
    // A line already stored in the account keeps its trace: it is annulled
    // and a copy takes the new quantity; the account is saved at once.
    if (!r.AnularConCantidad(i, Monto(cantidad))) return;
    RepintarRenglones(0, true);
    RepintarTotales();
    GuardarCuentaVentana(false, true, false);
    return;
  }
  if (!r.EditarCantidad(i, Monto(cantidad))) return;
  repintarConSeleccion_ = true;
  RepintarRenglones(i, false);
  repintarConSeleccion_ = false;
  RepintarTotales();
}

void frmPos03::FijarCantidadPendiente(qint32 cantidad, int boton) {
  cantidadPendiente_ = cantidad > 1 ? cantidad : 0;
  botonPendiente_ = cantidadPendiente_ > 0 ? boton : -1;
  if (!bCant_[0]) return;
  for (size_t k = 0; k < bCant_.size(); ++k) bCant_[k]->setChecked(static_cast<int>(k) == botonPendiente_);
  // "x?" shows the number it was given while that number waits.
  bCant_[0]->setText(botonPendiente_ == 0 ? QStringLiteral("x%1").arg(cantidadPendiente_) : QStringLiteral("x?"));
  if (cantidadPendiente_ > 0) BotoneraCantidadEncendido(true);
}

void frmPos03::bRepetir_Click() {
  if (!Agregar() || !mVenta) return;
  const qint32 i = RenglonSeleccionado(false);
  if (i <= 0) {
    Avisar(QStringLiteral("Debe seleccionar primero un renglón para duplicarlo"), vb::Exclamation);
    return;
  }
  qint32 nuevo = 0;
  if (!CopiasRenglones::DuplicarRenglon(mVenta->Renglones(), i, nuevo)) return;
  RepintarRenglones(0, true);
  RepintarTotales();
}

void frmPos03::bVarian_Click() {
  if (!Agregar() || !mVenta) return;
  const qint32 i = RenglonSeleccionado(false);
  if (i <= 0) {
    Avisar(QStringLiteral("Debe seleccionar primero un renglón para"), vb::Exclamation);
    return;
  }
  if (!CopiasRenglones::CambiarVariantePrincipal(mVenta->Renglones(), i, ambienteCuenta_)) return;
  RepintarRenglones(0, true);
  RepintarTotales();
}

void frmPos03::bCambiarPrecio_Click() {
  if (!permitirOtroPrecio_ || !Agregar() || !mVenta) {
    Pitar();
    return;
  }
  const qint32 i = RenglonSeleccionado(true);
  clsDB* db = BaseDatos();
  if (i <= 0 || !db) return;
  if (!PrecioRenglonVenta(mVenta->Renglones(), *db).EstablecerPrecio(i, permitirPrecioManual_, false, true, false))
    return;
  repintarConSeleccion_ = true;
  RepintarRenglones(i, false);
  repintarConSeleccion_ = false;
  RepintarTotales();
  MostrarTotalEnVisor();
}

void frmPos03::bDescuento_Click() {
  if (!mVenta || !mVenta->PermitirAplicarDescuento()) return;
  clsDB* db = BaseDatos();
  if (!db) return;
  Monto porcentaje(10);
  // Read-only lines of an account take the discount too.
  if (!PreciosVenta(mVenta->Renglones(), *db).DescuentoGlobal(porcentaje, true, modoCuenta_)) return;
  RepintarRenglones(0, true);
  RepintarTotales();
  if (cmbItem_->isVisible()) cmbItem_->setFocus(Qt::OtherFocusReason);
}

void frmPos03::bElim_Click() {
  if (!mVenta) return;
  const qint32 i = RenglonSeleccionado(true);
  if (i <= 0) return;
  clsRenglonFactura& r = mVenta->Renglones();
  if (!r.EliminarItem(i, modoCuenta_, false, false)) return;
  RepintarRenglones(0, true);
  if (r.RenglonesNoQuitados() == 0) mVenta->DescuentoGlobal(Monto());
  RepintarTotales();
  MostrarTotalEnVisor();
  // The quantity buttons follow the line still chosen; with none they are
  // there for the next line, as in any sale being entered with no line
  // chosen, so "x?" can wait for it.
  if (RenglonSeleccionado(false) > 0)
    MostrarRenglonSeleccionado(RenglonSeleccionado(false));
  else
    RepintarLineaVenta(mLineaVacia, true, false);
}
