/*
 * Lists the presentations of the item on show and stores each change as soon as it is confirmed.
 * Local_LlenarForm reads the item and calls CargarPresentaciones, which sets item_, filas_ and the
 * list together; the buttons and the double click then work on item_ and the selected row. The
 * add, edit and delete handlers check permission, ask the user, let Presentaciones write and hand
 * the result to mostrarFalla, whose true answer leads to a reload, so the list shows what was
 * stored. The add and edit dialogs live on the handler's stack and are read after they close.
 */
#include "presentaciones/ui/frmUnidadesItems.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>

#include "campos/AjustesCampos.h"
#include "diseno/ui/MemoriaVentana.h"
#include "fichas/TextosFichas.h"
#include "fichas/ui/CajaCodigo.h"
#include "fichas/ui/TeclasFicha.h"
#include "formato/FormatoValores.h"
#include "listas/ui/CombosFicha.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "presentaciones/ui/frmDLGAgregarUnidad.h"
#include "stock/AlmacenCantidadesItem.h"
#include "texto/TablaCadenas.h"
#include "ui/CamposFormulario.h"
#include "ServiciosBusquedaFichas.h"
#include "ServiciosCompania.h"

namespace {

QString cadena(int id) { return TablaCadenas::zelVuzazir().texto(id); }

constexpr int kCadenaEliminar = 117;
constexpr int kCadenaNoEliminar = 10011;
constexpr int kCadenaSeguroEliminar = 10013;
constexpr int kCadenaSeleccione = 10016;
constexpr int kCadenaTotalItems = 35063;

QString inventarioActual() { return Servicio<ServiciosCompania>()->DatosCompania().Inv; }

}  // namespace

frmUnidadesItems::frmUnidadesItems(QWidget* parent) : FichaPorItem(kPermiso, parent) {
  setObjectName(QStringLiteral("frmUnidadesItems"));
  auto* g = new QGridLayout(marcoCampos());
  g->setContentsMargins(0, 0, 0, 0);
  QLabel* lblDescripcion = nullptr;
  descripcion_ = CrearDescripcion(lblDescripcion);

  lista_ = new QTreeWidget;
  lista_->setObjectName(QStringLiteral("lvRenglones"));
  lista_->setRootIsDecorated(false);
  lista_->setUniformRowHeights(true);
  lista_->setSelectionMode(QAbstractItemView::SingleSelection);
  lista_->setHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("Unid."),
                           QStringLiteral("Costo Actual"), QStringLiteral("Disp."), QStringLiteral("Ppal.")});
  lista_->header()->setSectionsClickable(false);

  total_ = new QLabel;
  total_->setObjectName(QStringLiteral("lbl_4"));

  g->addWidget(lblDescripcion, 0, 0);
  g->addWidget(descripcion_, 0, 1);
  g->addWidget(lista_, 1, 0, 1, 2);
  g->addWidget(total_, 2, 0, 1, 2);
  g->setRowStretch(1, 1);
  g->setColumnStretch(1, 1);

  agregar_ = new QPushButton(QStringLiteral("&Nuevo"));
  agregar_->setObjectName(QStringLiteral("bAgregar"));
  elim_ = new QPushButton(cadena(kCadenaEliminar));
  elim_->setObjectName(QStringLiteral("bElim"));
  principal_ = new QPushButton(QStringLiteral("Cambiar &Principal"));
  principal_->setObjectName(QStringLiteral("bCambiarPrincipal"));
  for (QPushButton* b : {agregar_, elim_, principal_}) b->setAutoDefault(false);
  botonera()->insertWidget(0, agregar_);
  botonera()->insertWidget(1, elim_);
  botonera()->insertWidget(2, principal_);

  CrearContadorRegistros();

  connect(agregar_, &QPushButton::clicked, this, &frmUnidadesItems::bAgregar_Click);
  connect(elim_, &QPushButton::clicked, this, &frmUnidadesItems::bElim_Click);
  connect(principal_, &QPushButton::clicked, this, &frmUnidadesItems::bCambiarPrincipal_Click);
  connect(lista_, &QTreeWidget::itemDoubleClicked, this, [this] {
    // A double click is the way into editing, as there is no button for it. The unit is copied out
    // first because a successful edit rebuilds the list and destroys its rows.
    const QString unidad = unidadSeleccionada(true);
    if (!unidad.isEmpty()) EditarPresentacion(unidad);
  });

  // The widths go one to a column, at 15 twips to the pixel: 1319 / 15 = 87.9, hence 88.
  if (PermisoOK()) {
    local_MostrarCampos(false);
    // 1319, 2250, 720, 1289, 794 and 645 twips.
    MemoriaVentana::Instalar(this)->RecordarLista(lista_, {88, 150, 48, 86, 53, 43});
  }
  resize(600, 400);
}

frmUnidadesItems::~frmUnidadesItems() = default;

bool frmUnidadesItems::Local_LlenarForm(ArgumentosLlenarForm& a) {
  a.ErrorAlAbrir = false;
  clsDB* db = Core::BaseDatosAplicacion();
  QString descripcion;
  // No database object counts as a failed read, which differs from an item that does not exist:
  // the first goes to AvisarLecturaFallida, the second just answers false.
  const LecturaFicha r =
      db ? AlmacenCantidadesItem(*db).LeerItem(a.id, a.vAgregar, descripcion) : LecturaFicha::Error;
  if (r == LecturaFicha::Error) return AvisarLecturaFallida(a, true);
  if (r == LecturaFicha::NoExiste) return false;
  if (a.LlenarCampos) descripcion_->setPlainText(descripcion);
  // Set before local_MostrarCampos, which reads it back to decide whether the delete button works.
  Agregar(a.vAgregar);
  const bool ok = CargarPresentaciones(a.id);
  if (ok) local_MostrarCampos(true);
  return ok;
}

// Fills the list anew, both on opening an item and after a stored change. item_ changes even when
// the reading fails; the list is then empty and the total 0, so no row of another item stays on
// show.
bool frmUnidadesItems::CargarPresentaciones(const QString& idItem) {
  total_->clear();
  item_ = idItem;
  // Taken before the list is cleared, so the user's row can be chosen again below. A unit deleted
  // meanwhile matches no row.
  const QString antes = unidadSeleccionada(false);
  lista_->clear();
  filas_.clear();
  clsDB* db = Core::BaseDatosAplicacion();
  const bool ok = db && Presentaciones(*db).Cargar(idItem, inventarioActual(), filas_);
  const QString mascara = AjustesCampos().sDefaultMascaraMoneda;
  for (const FilaPresentacion& f : filas_) {
    auto* it = new QTreeWidgetItem(lista_);
    // The key carries a leading underscore that unidadSeleccionada cuts off with mid(1), "_CAJA"
    // becoming "CAJA"; the two must change together.
    it->setData(kCodigo, Qt::UserRole, QStringLiteral("_") + f.idUnidad);
    it->setText(kCodigo, f.idUnidad);
    it->setText(kDescripcion, f.TextoDescripcion());
    it->setText(kUnid, QLatin1Char(' ') + f.Multiplicador.aTextoLocal());
    it->setText(kCosto, QStringLiteral("  ") + FormatoValores::formatear(f.CostoActual, mascara));
    it->setText(kDisp, f.TextoDisponible());
    it->setText(kPpal, f.EsPrincipal ? QStringLiteral("Si") : QString());
    if (!antes.isEmpty() && f.idUnidad.compare(antes, Qt::CaseInsensitive) == 0) lista_->setCurrentItem(it);
  }
  total_->setText(cadena(kCadenaTotalItems) + QString::number(lista_->topLevelItemCount()));
  return ok;
}

QString frmUnidadesItems::unidadSeleccionada(bool avisar) const {
  const QTreeWidgetItem* it = lista_->currentItem();
  // A current row can be unselected, by Ctrl and a click, so being current is not enough. Callers
  // take an empty answer as nothing chosen.
  if (!it || !it->isSelected()) {
    if (avisar) ServicioMensajes::MsgBox(cadena(kCadenaSeleccione), vb::Exclamation, windowTitle());
    return {};
  }
  return it->data(kCodigo, Qt::UserRole).toString().mid(1);
}

bool frmUnidadesItems::mostrarFalla(Presentaciones::Falla falla, const QString& unidad, const QString& titulo) {
  if (falla == Presentaciones::Falla::Ninguna) return true;
  // A database error was shown by the database object once the
  // transaction had been undone.
  const QString texto = Presentaciones::Mensaje(falla, item_, unidad);
  if (!texto.isEmpty()) ServicioMensajes::MsgBox(texto, vb::Exclamation, titulo);
  return false;
}

bool frmUnidadesItems::ItemAdmitePresentaciones() {
  clsDB* db = Core::BaseDatosAplicacion();
  if (db && Presentaciones(*db).ItemAdmitePresentaciones(item_)) return true;
  mostrarFalla(Presentaciones::Falla::NoCalifica, QString(), TextosFichas::producto());
  return false;
}

void frmUnidadesItems::bAgregar_Click() {
  clsDB* db = Core::BaseDatosAplicacion();
  // The tests stop at the first refusal. ItemAdmitePresentaciones comes last because it queries
  // the database and shows a message of its own.
  if (!db || !CampoMostrar() || !PermitirEdicion() || !ItemAdmitePresentaciones()) return;
  frmDLGAgregarUnidad dlg(*db, this);
  dlg.Item(item_);
  if (!dlg.CodigoDisponible()) {
    ServicioMensajes::MsgBox(QStringLiteral("No se encuentran más unidades para agregar"), vb::Exclamation,
                             TextosFichas::producto());
    return;
  }
  dlg.exec();
  if (!dlg.SeAcepto()) return;
  const DatosPresentacion d = dlg.Datos();
  const Presentaciones::Falla f = Presentaciones(*db).Agregar(item_, inventarioActual(), d);
  // ExistenciaImpideCambio concerns the presentation itself, so that is named; the other faults
  // are told with the break-down unit. For CAJA breaking into BLISTER, a cycle names BLISTER.
  if (mostrarFalla(f, f == Presentaciones::Falla::ExistenciaImpideCambio ? d.idUnidad : d.Descomponer,
                   TextosFichas::producto()))
    CargarPresentaciones(item_);
}

void frmUnidadesItems::EditarPresentacion(const QString& idUnidad) {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db || !CampoMostrar() || !PermitirEdicion() || !ItemAdmitePresentaciones()) return;
  frmDLGAgregarUnidad dlg(*db, this);
  dlg.Item(item_);
  // Item must have run first: CargarUnidad reads the item it set and adds to the lists it filled,
  // which a later Item would clear. A false answer also covers a presentation deleted since the
  // list was read.
  if (!dlg.CargarUnidad(idUnidad)) {
    mostrarFalla(Presentaciones::Falla::NoEncontrada, idUnidad, TextosFichas::producto());
    return;
  }
  dlg.exec();
  if (!dlg.SeAcepto()) return;
  const DatosPresentacion d = dlg.Datos();
  const Presentaciones::Falla f = Presentaciones(*db).Editar(item_, inventarioActual(), idUnidad, d);
  if (mostrarFalla(f, f == Presentaciones::Falla::ExistenciaImpideCambio ? idUnidad : d.Descomponer,
                   TextosFichas::producto()))
    CargarPresentaciones(item_);
}

void frmUnidadesItems::bElim_Click() {
  if (!PermitirEliminar()) {
    ServicioMensajes::MsgBox(cadena(kCadenaNoEliminar), vb::Exclamation, windowTitle());
    return;
  }
  const QString unidad = unidadSeleccionada(true);
  if (unidad.isEmpty()) return;
  // The principal presentation is refused from the rows already loaded, before the question is
  // asked and without going to the database.
  for (const FilaPresentacion& f : filas_) {
    if (f.EsPrincipal && f.idUnidad.compare(unidad, Qt::CaseInsensitive) == 0) {
      mostrarFalla(Presentaciones::Falla::EsPrincipal, unidad, windowTitle());
      return;
    }
  }
  // DefaultButton2 makes No the default, so a hasty Enter deletes nothing.
  if (ServicioMensajes::MsgBox(cadena(kCadenaSeguroEliminar), vb::YesNo | vb::Exclamation | vb::DefaultButton2,
                               windowTitle()) != vb::Yes)
    return;
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return;
  if (mostrarFalla(Presentaciones(*db).Eliminar(item_, unidad), unidad, windowTitle())) CargarPresentaciones(item_);
}

// Does not ask ItemAdmitePresentaciones: an item that may take no other presentations still has
// its principal one, and that is all this names.
void frmUnidadesItems::bCambiarPrincipal_Click() {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db || !CampoMostrar() || !PermitirEdicion()) return;
  ServiciosBusquedaFichas::PeticionElemento p;
  p.campoClave = QStringLiteral("idUnidad");
  // All units are offered, not just the item's own, since the choice only lends its measure.
  p.sqlLlenar = QStringLiteral("SELECT idUnidad FROM Unidades");
  p.titulo = QStringLiteral("Unidad");
  p.sqlBusqueda = Servicio<ServiciosBusquedaFichas>()->CadenaBusquedaFicha(kFichaUnidades, QString(), false,
                                                                           QString(), {}, {}, {}, {});
  p.permitirBuscar = !p.sqlBusqueda.isEmpty();
  p.obligarEleccion = true;
  p.prompt = QStringLiteral("Favor seleccione la unidad que represente a la presentación principal del Item ") + item_;
  p.codigoInicial = Presentaciones::kUnidadPredeterminada;
  p.llenarAsincrono = true;
  p.padre = this;
  QString unidad;
  if (!Servicio<ServiciosBusquedaFichas>()->FormPedirElemento(p, unidad) || unidad.isEmpty()) return;
  // A unit that no longer exists names nothing, and nobody is told.
  if (Presentaciones(*db).EstablecerNombrePrincipal(item_, unidad) != Presentaciones::Falla::Ninguna) return;
  // Reloaded before the message, so the new description is already in the list behind it.
  CargarPresentaciones(item_);
  ServicioMensajes::MsgBox(QStringLiteral("Unidad principal modificada con éxito"), vb::Question,
                           TextosFichas::producto());
}

// Runs with false from the constructor and with true once an item is loaded. The base class goes
// first, so that whatever it does to its own buttons does not undo the hiding below.
void frmUnidadesItems::local_MostrarCampos(bool mostrar) {
  FichaPorItem::local_MostrarCampos(mostrar);
  // Every change is stored as it is made: nothing to save, and the delete
  // is that of a presentation, not of the item.
  bGuardar()->setVisible(false);
  bEliminar()->setVisible(false);
  if (!lista_) return;
  descripcion_->setReadOnly(true);
  lista_->setEnabled(true);
  for (QPushButton* b : {agregar_, elim_, principal_}) b->setVisible(mostrar);
  agregar_->setEnabled(PermitirEdicion());
  principal_->setEnabled(PermitirEdicion());
  // Deleting also needs an item that is not being added; Agregar() holds what Local_LlenarForm
  // set.
  elim_->setEnabled(PermitirEliminar() && !Agregar());
  Core::BloquearCombo(cmbCodigo(), mostrar);
}

void frmUnidadesItems::local_FocoPrimerCampo() {
  if (!CampoMostrar()) return;
  // With no rows the first useful thing is adding one, so the focus goes to Nuevo.
  if (lista_->topLevelItemCount() > 0) lista_->setFocus(Qt::OtherFocusReason);
  else agregar_->setFocus(Qt::OtherFocusReason);
}
