// The line tabs: painting, totals, keys, rights, adding and changing lines,
// the tab panels, the events list and the patient fields.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimeEdit>
#include <QTreeView>
#include <QTreeWidget>

#include "RegistroServicios.h"
#include "ServiciosFichas.h"
#include "campos/AjustesCampos.h"
#include "clsDB.h"
#include "dialogos/DialogosInstalados.h"
#include "formato/FormatoValores.h"
#include "fichas/ui/SeleccionTextoCombo.h"
#include "mensajes/ServicioMensajes.h"
#include "ordenes/DescripcionesServicio.h"
#include "ordenes/EntornoClinicaServicios.h"
#include "ordenes/EntornoNavegadorServicios.h"
#include "ordenes/IVentanaPaciente.h"
#include "ordenes/basServicios.h"
#include "ordenes/ui/frmDisponibilidad.h"
#include "ordenes/ui/frmServicio.h"
#include "renglones/AnotacionesRenglon.h"
#include "renglones/clsRenglonServicio.h"
#include "renglones/ui/ModeloInsumosServicio.h"
#include "renglones/ui/ModeloRenglonesServicio.h"
#include "ui/CamposFormulario.h"

namespace {

// Paints the line tabs and turns the user's selection into changes on renglones_. Each list row
// carries a text key; claveDe reads it, and IndiceDeClave or DobleClave converts it into the line
// index that the collection expects. Adding and modifying check the seal and the rights, change
// the collection, repaint with RepintarLV, record an event if the order is stored, and finish in
// RefrescarTrasCambioRenglon, which reloads the order or adjusts the tabs of a new one. The tab
// index doubles as the line type throughout.
QString dinero(const Monto& m) { return FormatoValores::formatear(m, AjustesCampos().sDefaultMascaraMoneda); }

// Gives an empty text when there is no list, model or valid row, which the key parsers turn into
// "no line".
QString claveDe(const QTreeView* lista) {
  if (!lista || !lista->model() || !lista->selectionModel()) return QString();
  const QModelIndexList filas = lista->selectionModel()->selectedRows();
  // A selected row wins over the current index, which serves only when no full row is selected.
  const QModelIndex i = !filas.isEmpty() ? filas.front() : lista->currentIndex();
  if (!i.isValid()) return QString();
  // Both models keep the row key under the same role.
  static_assert(ModeloRenglonesServicio::RolClave == ModeloInsumosServicio::RolClave);
  // The key is read from column 0 whichever cell was current.
  return i.sibling(i.row(), 0).data(ModeloRenglonesServicio::RolClave).toString();
}

}  // namespace

// Skips the first character and needs digits only after it: "_12" gives 12, while "_2_1" gives 0
// because of the second underscore. Lines count from 1, so 0 safely means none; a number too large
// for the type also gives 0.
qint32 frmServicio::IndiceDeClave(const QString& clave) {
  if (clave.size() < 2) return 0;
  const QString resto = clave.mid(1);
  for (QChar c : resto)
    if (!c.isDigit()) return 0;
  bool ok = false;
  const qint32 n = resto.toInt(&ok);
  return ok ? n : 0;
}

bool frmServicio::DobleClave(const QString& clave, qint32& Renglon, qint32& SubRenglon) {
  Renglon = SubRenglon = -1;
  if (!clave.startsWith(u'_')) return false;
  const QStringList partes = clave.mid(1).split(u'_');
  if (partes.size() != 2) return false;
  bool ok1 = false, ok2 = false;
  const qint32 r = partes[0].toInt(&ok1);
  const qint32 s = partes[1].toInt(&ok2);
  if (!ok1 || !ok2) return false;
  Renglon = r;
  SubRenglon = s;
  return true;
}

// Quitar matters only for a stored order; a new one uses the kNueva column whatever is asked. The
// range test protects the table from tab indexes that are not line types.
bool frmServicio::PermisoTipoRenglon(const typePermisosServicio& p, bool nueva, qint32 Tipo, bool Quitar) {
  if (Tipo < 0 || Tipo > 3) return false;
  const int contexto = nueva ? typePermisosServicio::kNueva
                             : (Quitar ? typePermisosServicio::kCambiarGuardada : typePermisosServicio::kAgregarGuardada);
  return p.Renglones[Tipo][contexto];
}

bool frmServicio::PermisoTipoRenglon(qint32 Tipo, bool Quitar) const {
  return PermisoTipoRenglon(p_, Agregar(), Tipo, Quitar);
}

// A stored line can be modified only with both rights, to add and to change, so a user allowed
// only to add cannot edit.
bool frmServicio::PuedeModificarTipo(qint32 Tipo) const {
  if (Agregar()) return PermisoTipoRenglon(Tipo, false);
  return PermisoTipoRenglon(Tipo, false) && PermisoTipoRenglon(Tipo, true);
}

QString frmServicio::NombreTipoRenglon(qint32 Tipo) {
  switch (Tipo) {
    case 0: return QStringLiteral("Servicios");
    case 1: return QStringLiteral("Elementos a Ocupar");
    case 2: return QStringLiteral("Suministros para la venta");
    case 3: return QStringLiteral("Insumos");
    default: return QString();
  }
}

// The tab position is used directly as the line type in permissions, prompts and names, so the
// first four tabs must keep the order of NombreTipoRenglon.
qint32 frmServicio::TipoRenglonActual() const { return tab_->currentIndex(); }

QTreeView* frmServicio::listaDePestana(qint32 i) const {
  switch (i) {
    case kServicio: return lvServicio_;
    case kElementos: return lvElementos_;
    case kVenta: return lvVenta_;
    case kInsumos: return lvInsumos_;
    case kFinanciamiento: return lvFinanciamiento_;
    // The events tab has no line list; claveDe accepts the null and the selected line becomes 0.
    default: return nullptr;
  }
}

qint32 frmServicio::renglonDeLista(QTreeView* lista) const { return IndiceDeClave(claveDe(lista)); }

qint32 frmServicio::RenglonSeleccionado(bool ConAviso) {
  const qint32 r = renglonDeLista(listaDePestana(TipoRenglonActual()));
  if (r == 0 && ConAviso) avisar(QStringLiteral("Debe seleccionar un elemento de la lista"), vb::Exclamation);
  return r;
}

// Reads the services list whichever tab is showing, for commands that only make sense on a service
// line.
qint32 frmServicio::RenglonServicioSeleccionado() {
  const qint32 r = renglonDeLista(lvServicio_);
  if (r == 0)
    avisar(QStringLiteral("Debe seleccionar un renglón de la pestaña \"Servicios\""), vb::Exclamation);
  return r;
}

bool frmServicio::DobleClaveLV(qint32& Renglon, qint32& SubRenglon) {
  // Both results are reset before the tab is tested, so a caller never reads old values after a
  // false.
  Renglon = SubRenglon = -1;
  if (TipoRenglonActual() != kFinanciamiento) return false;
  return DobleClave(claveDe(lvFinanciamiento_), Renglon, SubRenglon);
}

void frmServicio::SeleccionarFila(QTreeView* lista, int fila) {
  if (!lista || !lista->model() || fila < 0 || fila >= lista->model()->rowCount()) return;
  lista->setCurrentIndex(lista->model()->index(fila, 0));
  // The details panel is refreshed by an explicit call after the current row is set from code.
  if (lista == lvServicio_) lvServicio_ItemClick();
}

// Looks the row up by key because its position may change when the list is rebuilt. If the key is
// gone, the current selection is left as it is.
void frmServicio::SeleccionarFilaFinanciamiento(const QString& clave) {
  QAbstractItemModel* m = lvFinanciamiento_->model();
  for (int f = 0; m && f < m->rowCount(); ++f)
    if (m->index(f, 0).data(ModeloInsumosServicio::RolClave).toString() == clave) {
      lvFinanciamiento_->setCurrentIndex(m->index(f, 0));
      return;
    }
}

// Tipo chooses which lists are repainted, but the sums always run over all lines. With services of
// 100 and 50, an article sold at 30 and a supply line, the totals are 150 for services, 30 for
// sales and 180 in general; the supply line does not count.
void frmServicio::RepintarLV(qint32 Tipo, bool Todos) {
  Monto servicios, venta;
  // The collection is indexed from 1 up to and including Renglones().
  for (qint32 i = 1; i <= renglones_->Renglones(); ++i) {
    const typeLineaServicio* l = renglones_->Linea(i);
    if (l->Tipo == typeLineaServicio::kServicios) servicios += l->CAL_Importe;
    else if (l->Tipo == typeLineaServicio::kSuministrosVenta) venta += l->CAL_Importe;
  }
  if (Tipo == kServicio || Todos) {
    mServicio_->Repintar();
    // The repaint can change the selected row, so the details text is rebuilt with it.
    lvServicio_ItemClick();
    txtTotalServicio_->setText(dinero(servicios));
  }
  if (Tipo == kElementos || Todos) mElementos_->Repintar();
  if (Tipo == kVenta || Todos) {
    mVenta_->Repintar();
    lblTotalVenta_->setText(dinero(venta));
  }
  if (Tipo == kEventos || Todos) PintarLVEventos();
  // Supplies and instalments are repainted on every call, whatever Tipo says, and the supplies
  // total is read from its model only after that.
  mInsumos_->Repintar();
  mCuotas_->Repintar(false);
  lblTotalInsumos_->setText(dinero(mInsumos_->TotalInsumos()));
  // One general total whatever was repainted: what the customer pays,
  // the services and the articles sold.
  txtTotalGeneral_[0]->setText(dinero(servicios + venta));
  txtTotalGeneral_[1]->setText(txtTotalGeneral_[0]->text());
  PintarTotalesFinanciamiento();
}

void frmServicio::PintarTotalesFinanciamiento() {
  const clsRenglonServicio::TotalesPlan t = renglones_->TotalesFinanciamiento();
  // A zero total, invoiced or paid amount is left blank, but the remainder is always written: a
  // plan fully paid shows a formatted zero there.
  auto oSiCero = [](const Monto& m) { return m == Monto() ? QString() : dinero(m); };
  lblSaldo_[0]->setText(oSiCero(t.Total));
  lblSaldo_[1]->setText(oSiCero(t.Facturado));
  lblSaldo_[2]->setText(oSiCero(t.Abonado));
  lblSaldo_[3]->setText(dinero(t.Resta));
}

void frmServicio::PintarLVEventos() {
  // Cleared before any exit, so an unsaved order or a failed query leaves an empty list rather
  // than the events of the previous order.
  lvEventos_->clear();
  if (numeroCC_ <= 0) return;
  clsRecordset rs;
  // In the order they were recorded.
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT idOrdenServiciosEventos, Fecha, Descripcion FROM OrdenServiciosEventos "
                                       "WHERE idOrden = ? ORDER BY idOrdenServiciosEventos"),
                        {numeroCC_}, {.avisarError = false}))
    return;
  for (; !rs.Eof(); rs.MoveNext()) {
    const QString id = rs.Texto(QStringLiteral("idOrdenServiciosEventos"));
    auto* item = new QTreeWidgetItem(lvEventos_);
    item->setData(0, Qt::UserRole, QStringLiteral("_") + id);
    item->setText(0, id);
    const QVariant f = rs.Valor(QStringLiteral("Fecha"));
    // A date that cannot be converted is shown as the text stored, so the row is not lost.
    item->setText(1, f.toDateTime().isValid() ? f.toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"))
                                              : rs.Texto(QStringLiteral("Fecha")));
    item->setText(2, rs.Texto(QStringLiteral("Descripcion")));
  }
}

void frmServicio::registrarEvento(const QString& texto, qint32 tipo) {
  QString t = texto;
  operaciones().RegistrarEventoServicio(*this, t, tipo, true);
}

void frmServicio::bAgregarRenglon_Click() {
  basServicios ops = operaciones();
  if (!ops.VerificarSello(*this) || !ops.PuedeModificarServicio(*this, true)) return;
  qint32 tipo = TipoRenglonActual();
  // An item chosen in the availability window overrides the current tab: it goes in as an element
  // to occupy or as a service, according to the mark that came with it.
  if (!itemPendiente_.isEmpty()) {
    tipo = itemPendienteEsElemento_ ? kElementos : kServicio;
    itemPendienteEsElemento_ = false;
  }
  if (tipo >= 0 && tipo <= 3) {
    if (!PermisoTipoRenglon(tipo, false)) {
      avisar(QStringLiteral("No tiene permiso para agregar o quitar elementos de este tipo"), vb::Exclamation);
      return;
    }
    for (;;) {
      clsRenglonServicio::OpcionesAgregar o;
      o.Tipo = tipo;
      o.idItem = itemPendiente_;
      const qint32 nuevo = renglones_->PromptAgregar(o);
      // The pending item serves one prompt only, even a cancelled one; the next turn of the loop
      // opens without it.
      itemPendiente_.clear();
      if (nuevo <= 0) break;
      // Recorded inside the loop, so three lines added in a row leave three events. A new order
      // has no stored number to attach them to.
      if (!Agregar()) registrarEvento(QStringLiteral("Nuevo renglón de ") + NombreTipoRenglon(tipo), 2);
      RepintarLV(tipo, true);
      const typeLineaServicio l = renglones_->DevolverLineaServicioT(nuevo);
      // A line with instalments ends the loop without offering another one.
      if (l.Financiamiento.NumeroCuotas() > 0) break;
      if (ServicioMensajes::MsgBox(QStringLiteral("¿Desea agregar otro renglón?"), vb::OKCancel | vb::Question,
                                   windowTitle()) != vb::OK)
        break;
    }
  } else if (tipo == kEventos) {
    if (!Agregar()) registrarEvento(QString(), 0);
    else avisar(QStringLiteral("Los eventos solo se agregan después de validar el servicio"), vb::Exclamation);
  } else {
    ServicioMensajes::MsgBox(QStringLiteral("Esta función no está disponible para esta pestaña"), vb::Exclamation);
    // Leaves without the refresh, since nothing was tried on this tab.
    return;
  }
  // Also reached when the prompt was cancelled: a stored order is read again and the user stays on
  // the same tab.
  RefrescarTrasCambioRenglon();
}

void frmServicio::ModificarRenglon(bool Quitar) {
  basServicios ops = operaciones();
  if (!ops.VerificarSello(*this) || !ops.PuedeModificarServicio(*this, true)) return;
  const qint32 tab = TipoRenglonActual();
  if (tab >= 0 && tab <= 3) {
    // Removing needs only the right to change, modifying needs both rights.
    const bool permiso = Quitar ? PermisoTipoRenglon(tab, true) : PuedeModificarTipo(tab);
    if (!permiso) {
      avisar(QStringLiteral("No tiene permiso para modificar renglones de esta pestaña"), vb::Exclamation);
    } else if (const qint32 r = RenglonSeleccionado(true); r > 0) {
      // Both calls report whether the line really changed; a cancelled dialog neither repaints nor
      // records an event.
      const bool cambio = Quitar ? renglones_->EliminarItem33(r, false) : renglones_->PromptEditar(r, false, false);
      if (cambio) {
        RepintarLV(tab, true);
        if (!Agregar())
          registrarEvento((Quitar ? QStringLiteral("Eliminación de ") : QStringLiteral("Modificación de ")) +
                              NombreTipoRenglon(tab),
                          2);
      }
    }
  } else if (tab != kEventos) {
    avisar(QStringLiteral("No puede modificar renglones de esta pestaña"), vb::Exclamation);
  }
  // Runs after a refusal or a cancelled action too, so the window ends up showing the stored
  // order.
  RefrescarTrasCambioRenglon();
}

void frmServicio::bDisp_Click() {
  frmDisponibilidad d(db_, std::make_shared<EntornoNavegadorServicios>(), this);
  d.exec();
  // The chosen item, not the result of exec, tells whether something was picked: empty means
  // nothing was.
  itemPendiente_ = d.ItemSeleccionado();
  itemPendienteEsElemento_ = d.UsoInterno();
  if (!itemPendiente_.isEmpty()) {
    for (int i = 0; i < 2; ++i) {
      // Start and end of the agenda both take the same first date.
      dtAgenda_[i]->setDate(d.FechaDesde());
      chkAgenda_[i]->setChecked(true);
      chkAgenda_Click(i);
    }
  }
  // On a new order the line is added at once. On a stored one the item stays pending until the add
  // button is pressed, which then uses it whatever the tab.
  if (Agregar() && !itemPendiente_.isEmpty()) bAgregarRenglon_Click();
}

// Besides answering a click, this is called after repaints and after notes are added, so it must
// cope with no row being selected: the details are then cleared.
void frmServicio::lvServicio_ItemClick() {
  const qint32 r = renglonDeLista(lvServicio_);
  const typeLineaServicio* l = r > 0 ? renglones_->Linea(r) : nullptr;
  if (!l) {
    txtDetallesServicio_->clear();
    return;
  }
  QString texto = DescripcionesServicio::DescripcionPersonalAsignado(*l, false, false);
  if (permisoCambiarServidores_) {
    // The break is added only between the staff text and the hint, so no empty line appears when
    // there is no staff or the text already ends in one.
    if (!texto.isEmpty() && !texto.endsWith(u'\n')) texto += QStringLiteral("\r\n");
    texto += QStringLiteral("(Haga doble click aquí para cambiar los servidores)");
  }
  txtDetallesServicio_->setPlainText(texto);
  // Notes are read only for the lines of a stored order.
  if (!Agregar()) {
    AnotacionesRenglon notas;
    if (renglones_->CargarAnotacion(r, notas)) {
      txtAnotacionesServicio_->setPlainText(notas.Texto);
      // A note without its own label keeps the caption already on screen.
      if (!notas.Etiqueta.isEmpty()) lAnotacionesServicio_->setText(notas.Etiqueta);
    }
  }
}

void frmServicio::bAgregarAnotacion_Click() {
  const qint32 r = RenglonServicioSeleccionado();
  if (r <= 0) return;
  // Repeating the item click reads the note back into the panel.
  if (renglones_->AgregarAnotacion(r, this)) lvServicio_ItemClick();
}

void frmServicio::bPagarCuota_Click() {
  const qint32 pestana = TipoRenglonActual();
  // Key and order number are kept before paying, because the reload drops the selection and the
  // window may end up on another order.
  const QString clave = pestana == kFinanciamiento ? claveDe(lvFinanciamiento_) : QString();
  const qint32 orden = numeroCC_;
  operaciones().PagarCuotaServicio(*renglones_, pestana, *this, false);
  // The payment reloads the order, which opens on the services tab: the
  // window stays on the instalments it was paying, the row still chosen,
  // so the next click does not land on another panel's button.
  if (pestana != kFinanciamiento || CerrarAlGuardar() || numeroCC_ != orden || orden <= 0) return;
  if (TipoRenglonActual() != kFinanciamiento) SeleccionarPestana(kFinanciamiento);
  // The row is restored only if the reload really lost it; a selection that survived is respected.
  if (!clave.isEmpty() && claveDe(lvFinanciamiento_).isEmpty()) SeleccionarFilaFinanciamiento(clave);
  MostrarBotoneraRenglon();
}

void frmServicio::bEstadoDeCuenta_Click() {
  if (!CampoMostrar()) return;
  PeticionFicha p;
  p.numero = 34;
  p.clave = CodigoCliente();
  p.extra1 = QStringLiteral("CXCOBRAR");
  p.padre = this;
  Servicio<ServiciosFichas>()->AbrirFichaPorNumero(p);
}

// --- Panels.

void frmServicio::MostrarBotoneraRenglon() {
  const qint32 t = TipoRenglonActual();
  // Both panels are hidden first, so each branch only has to decide what to show. The first panel
  // serves services, elements and sales, and also events once the order is stored. The second
  // appears only for the instalments of a stored order whose idVenta is 0. Supplies have neither.
  pBotonera_[0]->setVisible(false);
  pBotonera_[1]->setVisible(false);
  if (t == kInsumos) return;
  if (t >= kServicio && t <= kVenta) pBotonera_[0]->setVisible(CampoMostrar());
  else if (t == kFinanciamiento)
    pBotonera_[1]->setVisible(datos_.idVenta == 0 && CampoMostrar() && !Agregar());
  else if (t == kEventos)
    pBotonera_[0]->setVisible(CampoMostrar() && !Agregar());
}

// These two tabs exist only while the order has such lines, so this must run again after a line is
// added or removed.
void frmServicio::MostrarPestanasRenglones() {
  ponerPestanaVisible(kInsumos, renglones_->HayInsumos());
  ponerPestanaVisible(kFinanciamiento, renglones_->HayFinanciamiento());
}

void frmServicio::RefrescarTrasCambioRenglon() {
  // The tab is remembered first, because reloading selects the services tab.
  const qint32 t = TipoRenglonActual();
  // A new order lives only in memory and has nothing to be read back; only its tabs are brought up
  // to date.
  if (Agregar()) MostrarPestanasRenglones();
  else ReAbrir(false);
  SeleccionarPestana(t);
  MostrarBotoneraRenglon();
}

// Depends on CodigoCliente(), so the customer must be set first. The list is emptied even if the
// query then fails, so patients of another customer never remain.
void frmServicio::LlenarPacientesCliente() {
  cmbPaciente_->clear();
  clsRecordset rs;
  // The clinic's table may not be there: then the customer has none.
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT idPaciente FROM ClientesPacientes WHERE idCliente = ?"),
                        {CodigoCliente()}, {.avisarError = false}))
    return;
  for (; !rs.Eof(); rs.MoveNext()) cmbPaciente_->addItem(rs.Texto(QStringLiteral("idPaciente")));
}

// Enabling frees the check box, but the list and its button also need it to be checked.
void frmServicio::HabilitarPaciente(bool e) {
  chkPaciente_->setEnabled(e);
  if (e) {
    cmbPaciente_->setEnabled(chkPaciente_->isChecked());
    bAbrirPaciente_->setEnabled(chkPaciente_->isChecked());
  } else {
    cmbPaciente_->setEnabled(false);
    bAbrirPaciente_->setEnabled(false);
  }
}

void frmServicio::VentanaPacientes() {
  if (!CampoMostrar()) return;
  if (!RegistroServicios::Instalado<IVentanaPaciente>()) {
    // The clinic's patient window is not part of this installation.
    ServicioMensajes::MsgBox(QStringLiteral("La ficha de ") + entorno_->ActorServicioSinDosPuntos().toLower() +
                                 QStringLiteral(" no está disponible en esta instalación."),
                             vb::Exclamation, producto());
    return;
  }
  // The customer himself is proposed only as his first patient.
  const QString nombre = cmbPaciente_->count() == 0 ? txtNombreCliente_->text().trimmed().left(30) : QString();
  QString codigo;
  // When the registration does not succeed, the list and the selection stay untouched.
  if (!Servicio<IVentanaPaciente>()->Registrar(CodigoCliente(), nombre, codigo, this)) return;
  // The list is read again before selecting, since a patient just registered is not in it yet.
  LlenarPacientesCliente();
  if (!codigo.isEmpty()) SeleccionTextoCombo::Seleccionar(cmbPaciente_, codigo, true, true);
}

void frmServicio::MostrarCamposPaciente(bool s) { pCamposPaciente_->setVisible(s); }

// Entry 0 means no home visit, so the date, the time and their label are hidden.
void frmServicio::MostrarCamposVisita(qint32 indice) {
  label18_->setVisible(indice != 0);
  dtFechaVisita_->setVisible(indice != 0);
  dtHoraVisita_->setVisible(indice != 0);
}

void frmServicio::MostrarAnotaciones(bool s) {
  txtAnotacionesServicio_->setVisible(s);
  bAgregarAnotacion_->setVisible(s);
  lAnotacionesServicio_->setVisible(s);
}

void frmServicio::bAbrirPaciente_Click() {
  // On a new order, or with no patient listed, registering is the only sensible action and no
  // question is asked.
  if (Agregar() || cmbPaciente_->count() == 0) {
    VentanaPacientes();
    return;
  }
  const QString actor = entorno_->ActorServicioSinDosPuntos();
  // Option 1 registers a patient and option 2 stores the one selected in the list; any other
  // answer changes nothing.
  const qint32 elegida =
      DialogosInstalados::PromptOpciones(false, 2, 1, QStringLiteral("Favor seleccione su opción"),
                                         QStringLiteral("Agregar nuevo(a) ") + actor, QStringLiteral("Guardar ") + actor);
  if (elegida == 1) {
    VentanaPacientes();
  } else if (elegida == 2) {
    // Without a selected entry there is no patient to store on the order.
    if (cmbPaciente_->currentIndex() < 0) return;
    operaciones().ActualizarPacienteServicio(*this, cmbPaciente_->currentText());
  }
}
