/*
 * Lists the prices of one item in a grid and offers the actions on them: add, change, delete,
 * financing template, price test, minimum base price and general price. Local_LlenarForm reads the
 * description and calls LlenarListaPrecios, which sets item_ and filas_; the button handlers work
 * from these two. Handlers that change prices do it through another window or through PreciosItem,
 * then call LlenarListaPrecios to read the prices again. The rights taken in the constructor and
 * the state set by local_MostrarCampos decide which buttons are visible and enabled.
 */
#include "precios/ui/frmPrecios.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

#include "aplicacion/Aplicacion.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "aplicacion/AplicacionActual.h"
#include "codigos/ResolucionCodigoItem.h"
#include "diseno/ui/MemoriaVentana.h"
#include "fichas/TextosFichas.h"
#include "fichas/ui/AperturaFichas.h"
#include "fichas/ui/CajaCodigo.h"
#include "fichas/ui/TeclasFicha.h"
#include "listas/ui/CombosFicha.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "precios/PresentacionesVenta.h"
#include "precios/PublicacionMenuboard.h"
#include "precios/PriceQuery.h"
#include "precios/UbicacionPrecio.h"
#include "precios/ui/AperturaPlantillaFinanciamiento.h"
#include "precios/ui/AperturaPrecioGeneral.h"
#include "reportes/ListadoReport.h"
#include "reportes/ModeloReport.h"
#include "reportes/RegistroReport.h"
#include "reportes/ui/ReportGrid.h"
#include "texto/TablaCadenas.h"
#include "ui/CamposFormulario.h"
#include "IImpuesto.h"
#include "ServiciosNube.h"
#include "ServiciosSeguridad.h"
#include "ServiciosServidorWeb.h"

namespace {

QString cadena(int id) { return TablaCadenas::zelVuzazir().texto(id); }

constexpr int kCadenaTotalItems = 35063;
constexpr int kCadenaSinListas = 35349;
constexpr int kCadenaSeguroEliminar = 10013;
constexpr int kCadenaErrorEliminar = 15001;

bool permiso(qint32 n) { return Servicio<ServiciosSeguridad>()->VerificarPermiso(n, QString(), QString(), false, false); }

QPushButton* boton(const QString& texto, const char* nombre) {
  auto* b = new QPushButton(texto);
  b->setObjectName(QLatin1String(nombre));
  // No button becomes the card's default: the one drawn as ready is the one
  // Enter presses, the one with the focus.
  b->setAutoDefault(false);
  return b;
}

// Formats through a throwaway record, so amounts in the grid and in messages get the text that
// ListadoReport gives a money cell.
QString monto(const Monto& m) {
  RegistroReport r;
  return ListadoReport::AgregarItemMonto(r, m, false).TextoMostrado();
}

}  // namespace

// The rights are read first, since local_MostrarCampos enables the buttons from them. They are
// read once, so a right changed later counts only for a window created afterwards.
frmPrecios::frmPrecios(QWidget* parent) : FichaPorItem(PreciosItem::kPermiso, parent) {
  setObjectName(QStringLiteral("frmPrecios"));
  // A price is changed with its right, or with the right to lower prices;
  // a delete needs both of them and the right to add prices.
  PermitirEdicion(permiso(PreciosItem::kPermisoEditar) || permiso(PreciosItem::kPermisoReducir));
  PermitirAgregar(PermitirEdicion());
  PermitirEliminar(permiso(PreciosItem::kPermisoReducir) && permiso(PreciosItem::kPermisoNuevo) &&
                   permiso(PreciosItem::kPermisoEditar));
  // Kept apart from PermitirAgregar, which follows the edit right: a user may be allowed to change
  // prices and still not to add one.
  permisoNuevo_ = permiso(PreciosItem::kPermisoNuevo);

  auto* g = new QGridLayout(marcoCampos());
  g->setContentsMargins(0, 0, 0, 0);
  auto* lblDescripcion = new QLabel(TextosFichas::texto(TextosFichas::kCaptionDescripcion));
  descripcion_ = new QLineEdit;
  descripcion_->setObjectName(QStringLiteral("txtDescripcion"));
  descripcion_->setReadOnly(true);
  lblDescripcion->setBuddy(descripcion_);
  encabezado_ = new QLabel(QStringLiteral("Precios físicos asignados al Item:"));
  modelo_ = new ModeloReport(this);
  grid_ = new ReportGrid;
  grid_->setObjectName(QStringLiteral("rpPrecios"));
  grid_->EstablecerModelo(modelo_);
  // The columns need modelo_ alone, so they can be set up before the buttons exist.
  PrepararListaPrecios();
  total_ = new QLabel;
  total_->setObjectName(QStringLiteral("lbl_4"));

  nuevo_ = boton(QStringLiteral("&Nuevo Precio"), "bNuevo");
  modificar_ = boton(QStringLiteral("&Modificar precio"), "bModificar");
  elim_ = boton(cadena(117), "bElim");
  financiamiento_ = boton(QStringLiteral("&Financiamento"), "bFinanciamiento");
  probar_ = boton(QStringLiteral("Probar Precios"), "bProbarPrecios");
  base_ = boton(QStringLiteral("Fijar Precio Mínimo Base"), "bBase");
  lote_ = boton(QStringLiteral("Establecer un precio general"), "bEstablecerPrecioLote");
  auto* botones = new QHBoxLayout;
  for (QPushButton* b : {nuevo_, modificar_, elim_, financiamiento_, probar_, base_, lote_}) botones->addWidget(b);
  botones->addStretch();

  g->addWidget(lblDescripcion, 0, 0);
  g->addWidget(descripcion_, 0, 1);
  g->addWidget(encabezado_, 1, 0, 1, 2);
  g->addWidget(grid_, 2, 0, 1, 2);
  g->addWidget(total_, 3, 0, 1, 2);
  g->addLayout(botones, 4, 0, 1, 2);
  g->setRowStretch(2, 1);
  g->setColumnStretch(1, 1);

  CrearContadorRegistros();

  connect(nuevo_, &QPushButton::clicked, this, &frmPrecios::bNuevo_Click);
  connect(modificar_, &QPushButton::clicked, this, &frmPrecios::ModificarPrecio);
  // Choosing a row in the grid does the same as the Modify button. This path does not depend on
  // the button being enabled, so ModificarPrecio checks the right itself.
  connect(grid_, &ReportGrid::filaElegida, this, &frmPrecios::ModificarPrecio);
  connect(elim_, &QPushButton::clicked, this, &frmPrecios::bElim_Click);
  connect(probar_, &QPushButton::clicked, this, &frmPrecios::probarPrecios);
  connect(financiamiento_, &QPushButton::clicked, this, &frmPrecios::bFinanciamiento_Click);
  connect(base_, &QPushButton::clicked, this, &frmPrecios::bBase_Click);
  connect(lote_, &QPushButton::clicked, this, &frmPrecios::bEstablecerPrecioLote_Click);
  connect(grid_, &ReportGrid::escapePresionado, this, [this] { bCancelar_Click(false); });

  // Needs every button to exist, as local_MostrarCampos shows and enables them. The ten widths
  // match the ten columns of PrepararListaPrecios, in the same order.
  if (PermisoOK()) {
    local_MostrarCampos(false);
    MemoriaVentana::Instalar(this)->RecordarLista(grid_, {100, 90, 90, 90, 100, 100, 100, 100, 50, 30});
  }
  resize(760, 440);
}

frmPrecios::~frmPrecios() = default;

// Returns an empty string when there is no application or no tax service; the texts built with it
// then simply lack the abbreviation.
QString frmPrecios::siglas() const {
  Aplicacion* a = AplicacionActual::get();
  IImpuesto* impuesto = a ? a->clsImpuesto() : nullptr;
  return impuesto ? impuesto->SiglasPredeterminadas() : QString();
}

// The order of the columns is a contract with LlenarListaPrecios, which adds the cells of a record
// by position: a column added or moved here needs the same change there. Old columns are removed
// first, so a second call does not double them.
void frmPrecios::PrepararListaPrecios() {
  ListadoReport::PrepararReport(*modelo_);
  modelo_->QuitarColumnas();
  modelo_->AgregarColumna(kInventario, QStringLiteral("Inventario"), 100, false);
  modelo_->AgregarColumna(kLista, QStringLiteral("Lista"), 90, true);
  modelo_->AgregarColumna(kPresentacion, QStringLiteral("Presentación"), 90, true);
  modelo_->AgregarColumna(kCapa, QStringLiteral("Capa / Lote"), 90, true);
  ListadoReport::ColumnaMoneda(modelo_->AgregarColumna(kCosto, QStringLiteral("Costo"), 100, false));
  ListadoReport::ColumnaMoneda(modelo_->AgregarColumna(kPrecio, QStringLiteral("Precio"), 100, false));
  ListadoReport::ColumnaMoneda(modelo_->AgregarColumna(kConImpuesto, QStringLiteral("Más ") + siglas(), 100, false));
  ListadoReport::ColumnaMoneda(modelo_->AgregarColumna(kMargen, QStringLiteral("Margen"), 100, false));
  ListadoReport::ColumnaMoneda(modelo_->AgregarColumna(kPorcentaje, QStringLiteral("%"), 50, false));
  modelo_->AgregarColumna(kFinanciamiento, QStringLiteral("Fin."), 30, false);
}

// A percentage that cannot be given comes back empty from PreciosItem and is shown as a single
// space.
QString frmPrecios::PorcentajeMargen(const Monto& costo, const Monto& precio) {
  const std::optional<Monto> p = PreciosItem::PorcentajeMargen(costo, precio);
  return p ? monto(*p) : QStringLiteral(" ");
}

// Fills the code box with the items that are not hidden. The false value comes from the database's
// own syntax, because engines write it differently. The record count is refreshed only after the
// list was filled.
bool frmPrecios::LlenarCodigo() {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  // Hidden items carry no prices.
  if (!LlenarCodigoItems(QStringLiteral("SELECT idItem FROM Items WHERE Oculto = ") + db->Sintaxis().sFalse() +
                         QStringLiteral(" ORDER BY idItem")))
    return false;
  ActualizarCantidadRegistros();
  return true;
}

// Three outcomes: a failed read sets ErrorAlAbrir and is reported, an item that does not exist
// returns false without an error, and a found one returns what LlenarListaPrecios returns. The
// fields are shown only in the last case, and only if the prices could be read.
bool frmPrecios::Local_LlenarForm(ArgumentosLlenarForm& a) {
  a.ErrorAlAbrir = false;
  clsDB* db = Core::BaseDatosAplicacion();
  clsRecordset rs;
  // The query itself stays silent on failure, because AvisarLecturaFallida does the reporting
  // below; otherwise the user could be told twice.
  const bool ok = db && db->AbrirRsParam(rs, QStringLiteral("SELECT Descripcion FROM Items WHERE idItem = ?"), {a.id},
                                         {.avisarError = false});
  if (!ok) {
    // A failed read is an error whether or not it is told.
    a.ErrorAlAbrir = true;
    return AvisarLecturaFallida(a, true);
  }
  if (rs.Eof()) return false;
  if (a.LlenarCampos) descripcion_->setText(rs.Texto(QStringLiteral("Descripcion")));
  // Has to come before local_MostrarCampos, which enables the delete button only while Agregar()
  // is false.
  Agregar(false);
  const bool lleno = LlenarListaPrecios(a.id);
  if (lleno) local_MostrarCampos(true);
  return lleno;
}

// Reads the prices of the item into filas_ and writes a record for each. Every call clears filas_,
// so a pointer obtained from seleccionado() must not be used after it.
bool frmPrecios::LlenarListaPrecios(const QString& item) {
  // The selection is remembered by row position, not by price key, and is put back at the end.
  const qint32 fila = ListadoReport::FilaSeleccionada(*modelo_);
  total_->clear();
  item_ = item;
  filas_.clear();
  // The web-exchange server keeps the prices of every point's inventory.
  const QString inventario =
      Servicio<ServiciosNube>()->EsServidorVWeb() ? QString() : ResolucionCodigoItem::InventarioActual();
  clsDB* db = Core::BaseDatosAplicacion();
  const bool ok = db && PreciosItem(*db).Listar(item, inventario, filas_);
  for (const FilaPrecioItem& f : filas_) {
    RegistroReport& r = modelo_->AgregarRegistro();
    r.AgregarItem(f.Inv);
    r.AgregarItem(f.idLista);
    r.AgregarItem(f.idUnidad);
    r.AgregarItem(f.ItemCapaCodigo);
    // An unknown cost leaves this cell blank but counts as zero in the two margin cells. A price
    // of 100 with cost 60 shows a margin of 40; without a cost it shows 100.
    r.AgregarItem(f.Costo ? monto(*f.Costo) : QString());
    r.AgregarItem(monto(f.Precio));
    const std::optional<Monto> conImpuesto = PreciosItem::PrecioConImpuesto(f);
    // The order of the cases matters: with no taxed price available the cell is blank, even for an
    // exempt row. Otherwise an exempt price shows its net amount after an asterisk, and the rest
    // show the amount with tax.
    r.AgregarItem(!conImpuesto ? QString() : f.Exento ? QStringLiteral("*") + monto(f.Precio) : monto(*conImpuesto));
    r.AgregarItem(monto(f.Precio - f.Costo.value_or(Monto())));
    r.AgregarItem(PorcentajeMargen(f.Costo.value_or(Monto()), f.Precio));
    r.AgregarItem(f.TipoFinanciamiento > 0 ? QStringLiteral("☑") : QStringLiteral("☐"));
  }
  ListadoReport::SeleccionarFila(*modelo_, fila, true);
  total_->setText(cadena(kCadenaTotalItems) + QString::number(filas_.size()));
  return ok;
}

// Sets visibility and enabling together, so it must run after anything that changes the rights or
// Agregar(). The base class goes first because its own buttons are hidden afterwards.
void frmPrecios::local_MostrarCampos(bool mostrar) {
  FichaPorItem::local_MostrarCampos(mostrar);
  // The card's own buttons stand for saving and deleting.
  bGuardar()->setVisible(false);
  bEliminar()->setVisible(false);
  // The buttons used below are created after the model, so a call that comes before the model
  // exists stops here.
  if (!modelo_) return;
  descripcion_->setReadOnly(true);
  bool servidor = false, conSede = false;
  // The database is asked about the points only when the fields are shown on the web server;
  // elsewhere both flags stay false.
  if (mostrar && Servicio<ServiciosNube>()->EsServidorVWeb()) {
    servidor = true;
    if (clsDB* db = Core::BaseDatosAplicacion()) conSede = PreciosItem(*db).HayPuntosConSede();
  }
  // At most one of these two buttons is visible: on the server, the general price if some point
  // has a "sede", the minimum base price if none has; off the server, neither. The choice also
  // steers the first activation in event().
  lote_->setVisible(servidor && conSede);
  base_->setVisible(servidor && !conSede);
  for (QPushButton* b : {nuevo_, modificar_, elim_, financiamiento_, probar_}) b->setVisible(mostrar);
  nuevo_->setEnabled(permisoNuevo_);
  modificar_->setEnabled(PermitirEdicion());
  elim_->setEnabled(!Agregar() && PermitirEliminar());
  // The minimum base price deletes the lower prices: it needs the delete right.
  base_->setEnabled(PermitirEdicion() && PermitirEliminar());
  Core::BloquearCombo(cmbCodigo(), mostrar);
}

// With prices listed the focus goes to the grid, otherwise to the button that adds the first one.
// Does nothing while the fields are hidden.
void frmPrecios::local_FocoPrimerCampo() {
  if (!CampoMostrar()) return;
  if (modelo_->CantidadFilas() > 0) grid_->setFocus(Qt::OtherFocusReason);
  else nuevo_->setFocus(Qt::OtherFocusReason);
}

// Returns null when no record is selected or its index lies outside filas_. The pointer leads into
// filas_ and lasts until the next LlenarListaPrecios.
const FilaPrecioItem* frmPrecios::seleccionado() {
  const int r = ListadoReport::RegistroSeleccionado(*modelo_, true);
  if (r < 0 || r >= static_cast<int>(filas_.size())) return nullptr;
  return &filas_[static_cast<size_t>(r)];
}

// Proposes a list in which the item has no price yet. If there is none, the user is told and no
// card opens, since a new price needs a free list.
void frmPrecios::bNuevo_Click() {
  if (!permisoNuevo_ || !CampoMostrar()) return;
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return;
  PreciosItem precios(*db);
  const QString lista = precios.ListaSinPrecio(item_, filas_);
  if (lista.isEmpty()) {
    ServicioMensajes::MsgBox(cadena(kCadenaSinListas), vb::Exclamation, windowTitle());
    grid_->setFocus(Qt::OtherFocusReason);
    return;
  }
  // The key "-1" opens the price card for a new record. What to start from travels in info, joined
  // by spaces: item A1, inventory 01, list L2 and unit UND give "A1 01 L2 UND".
  QString clave = QStringLiteral("-1");
  const QString info = QStringList{item_, ResolucionCodigoItem::InventarioActual(), lista,
                                   precios.UnidadPrincipal(item_)}
                           .join(u' ');
  if (AperturaFichas::MostrarFicha(kFichaPrecio, clave, false, true, true, true, false, info, {}, {}, true, this))
    LlenarListaPrecios(item_);
}

void frmPrecios::ModificarPrecio() {
  if (!PermitirEdicion()) {
    QApplication::beep();
    return;
  }
  const FilaPrecioItem* f = seleccionado();
  if (!f) return;
  // The price card takes its key as one text with the item first, unlike ClavePrecioItem, which
  // starts with the inventory. An empty layer code still adds its separator, so the text then ends
  // in a space.
  QString clave = QStringList{item_, f->Inv, f->idLista, f->idUnidad, f->ItemCapaCodigo}.join(u' ');
  if (AperturaFichas::MostrarFicha(kFichaPrecio, clave, true, true, true, false, false, clave, {}, {}, true, this))
    LlenarListaPrecios(item_);
}

// The right is checked here as well as on the button. The prices are read again after every
// outcome of the deletion, since a price that was not found means filas_ is out of date.
void frmPrecios::bElim_Click() {
  if (!PermitirEliminar()) return;
  const FilaPrecioItem* f = seleccionado();
  if (!f) return;
  // The second button, No, is the default, so pressing Enter by habit does not delete.
  if (ServicioMensajes::MsgBox(cadena(kCadenaSeguroEliminar), vb::YesNo | vb::DefaultButton2 | vb::Exclamation,
                               windowTitle()) != vb::Yes)
    return;
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return;
  const ResultadoPreciosItem r =
      PreciosItem(*db).Eliminar({f->Inv, f->idLista, item_, f->idUnidad, f->ItemCapaCodigo});
  // The transaction has ended: now the user may be told.
  if (r.estado == ResultadoPreciosItem::Estado::NoEncontrado)
    ServicioMensajes::MsgBox(TextosFichas::texto(TextosFichas::kNoSeEncontroRegistro) + QLatin1Char(' ') + item_,
                             vb::Exclamation, windowTitle());
  else if (r.estado != ResultadoPreciosItem::Estado::Hecho)
    ServicioMensajes::MsgBox(cadena(kCadenaErrorEliminar) + (r.detalle.isEmpty() ? QString() : u'\n' + r.detalle),
                             vb::Exclamation, windowTitle());
  LlenarListaPrecios(item_);
}

// Asks for the minimum price, tax included, and lets PreciosItem apply it. True only when the
// price was set; bBase_Click relies on that to decide whether to reload and publish.
bool frmPrecios::FijarPrecioMinimoBase() {
  if (!CampoMostrar() || !PermitirEdicion() || !PermitirEliminar()) return false;
  const QString pregunta = QStringLiteral("Introduzca el nuevo precio mínimo, con ") + siglas() +
                           QStringLiteral(" incluido:");
  std::optional<Monto> cantidad;
  // When pedirMonto_ is set, it supplies the amount instead of the dialog. In both ways an empty
  // cantidad means no amount was given, and the method ends without a message.
  if (pedirMonto_) {
    cantidad = pedirMonto_(pregunta);
  } else {
    bool ok = false;
    const QString t = QInputDialog::getText(this, windowTitle(), pregunta, QLineEdit::Normal, QStringLiteral("0"), &ok);
    if (ok) cantidad = Monto::leer(t);
  }
  if (!cantidad) return false;
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  const ResultadoPreciosItem r = PreciosItem(*db).FijarPrecioMinimoBase(
      item_, ResolucionCodigoItem::InventarioActual(), *cantidad, PermitirEdicion(), PermitirEliminar());
  using E = ResultadoPreciosItem::Estado;
  const QString producto = QApplication::applicationName();
  switch (r.estado) {
    case E::Hecho:
      ServicioMensajes::MsgBox(QStringLiteral("Precio mínimo base establecido con éxito en la lista \"") +
                                   r.listaBase +
                                   QStringLiteral("\"\n\nLos precios de otras listas menores o iguales al precio "
                                                  "mínimo fueron eliminados"),
                               vb::Information, producto);
      return true;
    case E::SinListaBase:
      ServicioMensajes::MsgBox(QStringLiteral("No hay lista de precios marcada como predefinida\n\nDebe definir una "
                                              "lista de precios como predefinida. Vaya a la ficha \"Lista de "
                                              "Precios\" seleccione una lista y márquela como predefinida en la "
                                              "pestaña \"VelmoraWeb\""),
                               vb::Exclamation, producto);
      return false;
    // The remaining outcomes carry their explanation in detalle; without one the method just
    // returns false.
    default:
      if (!r.detalle.isEmpty()) ServicioMensajes::MsgBox(r.detalle, vb::Exclamation, windowTitle());
      return false;
  }
}

// The follow-up runs only after a successful change: first the list is read again, then the points
// are chosen, and the menu boards are published last, whatever the user did in the window before.
void frmPrecios::bBase_Click() {
  if (!FijarPrecioMinimoBase()) return;
  LlenarListaPrecios(item_);
  // The points that publish the item, then the menu boards learn that
  // prices changed, without asking.
  Servicio<ServiciosServidorWeb>()->SeleccionarPuntosItem(item_, this);
  if (clsDB* db = Core::BaseDatosAplicacion())
    PublicacionMenuboard::Publicar(*db, Servicio<ServiciosSeguridad>()->FechaHoraServidor(false));
}

void frmPrecios::bFinanciamiento_Click() {
  // The template belongs to the price: only while prices may be edited.
  if (!PermitirEdicion() || !CampoMostrar() || item_.isEmpty()) return;
  const FilaPrecioItem* f = seleccionado();
  if (!f) return;
  // The key is built from the row before the window opens. Its order is inventory, list, item,
  // unit, layer, the same as in bElim_Click.
  const ClavePrecioItem clave{f->Inv, f->idLista, item_, f->idUnidad, f->ItemCapaCodigo};
  if (AperturaPlantillaFinanciamiento::Abrir(clave, this)) LlenarListaPrecios(item_);
}

void frmPrecios::bEstablecerPrecioLote_Click() {
  if (!CampoMostrar() || item_.isEmpty()) return;
  if (AperturaPrecioGeneral::Abrir(item_, this)) LlenarListaPrecios(item_);
}

// With type "Detal", tax "IVA" and list "L1" the text reads "Precio Final Detal sin IVA: " and the
// amount, then "Lista: L1" on a second line. The amount is the price without tax.
QString frmPrecios::TextoPrecioProbado(const QString& tipo, const QString& siglas, const Monto& precio,
                                      const QString& lista) {
  return QStringLiteral("Precio Final ") + tipo + QStringLiteral(" sin ") + siglas + QStringLiteral(": ") +
         monto(precio) + QStringLiteral("\nLista: ") + lista;
}

// Looks up the price as the engine would find it for a chosen unit and shows the result; no price
// is changed here.
void frmPrecios::probarPrecios() {
  if (!CampoMostrar() || item_.isEmpty()) return;
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return;
  // A unit the item may be sold in here: one is taken as it is, several are
  // offered, the principal unit first.
  const QString codigo = item_.toUpper();
  QString unidad;
  Core::PedirElementoLista(PresentacionesVenta::Consulta(codigo, ResolucionCodigoItem::InventarioActual(),
                                                         db->Sintaxis()),
                           unidad, QStringLiteral("Seleccione la presentación del Artículo"), {}, true,
                           QStringLiteral("Múltiples presentaciones del Item ") + codigo, db);
  // Nothing can be priced without a unit, so an empty one ends the test with a message.
  if (unidad.isEmpty()) {
    ServicioMensajes::MsgBox(QStringLiteral("Este Item no tiene unidades o presentaciones autorizadas para este tipo "
                                            "de transacción"),
                             vb::Exclamation, QStringLiteral("No se puede seleccionar este Item"));
    return;
  }
  // The query object goes both ways: item and unit are filled in here, and UbicarPrecio leaves the
  // price, its type and its list in it for the message below.
  PriceQuery q;
  q.idItem = item_;
  q.Unidad = unidad;
  // The engine warns by itself when it finds no price.
  if (!UbicacionPrecio::UbicarPrecio(q, *db)) return;
  ServicioMensajes::MsgBox(TextoPrecioProbado(q.TipoRetornado, siglas(), q.Precio, q.idLista), vb::Information,
                           QStringLiteral("Resultado"));
}

// The base class handles the event first and its result is returned unchanged; the code below only
// adds a step to the first activation.
bool frmPrecios::event(QEvent* e) {
  const bool r = FichaPorItem::event(e);
  if (e->type() == QEvent::WindowActivate && primeraActivacion_) {
    // Cleared before anything opens: closing the price window activates this one again, and the
    // question would otherwise come back each time the user cancels it.
    primeraActivacion_ = false;
    if (!CodigoActual().isEmpty() && modelo_->CantidadFilas() == 0) {
      // Opened on an item that has no price yet (a new item, from its
      // card): its first price is asked at once, and the card is left on
      // "Cancelar" for when that is done. Run once the activation is over,
      // not inside it.
      bCancelar()->setFocus(Qt::OtherFocusReason);
      // With this window as its context, the call is dropped if the window is destroyed before it
      // runs.
      QTimer::singleShot(0, this, [this] {
        // The window may have been closed, or its fields hidden, between the activation and this
        // call.
        if (!isVisible() || !CampoMostrar()) return;
        // After the card's own first focus, which may come later.
        bCancelar()->setFocus(Qt::OtherFocusReason);
        // Follows the choice made in local_MostrarCampos: where the general price is offered it is
        // asked for, elsewhere a single new price. bNuevo_Click still returns without asking if
        // the user may not add prices.
        if (lote_->isVisible())
          bEstablecerPrecioLote_Click();
        else
          bNuevo_Click();
      });
    }
  }
  return r;
}
