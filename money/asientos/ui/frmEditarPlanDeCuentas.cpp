/*
 * Shows one chart of accounts as a list and lets the user add, rename and remove its accounts.
 * Local_LlenarForm reads the plan, keeps plan_ and mascara_ and fills the list; clicking a row
 * runs lvPlan_ItemClick, which derives the level and code pattern from the stored code and opens
 * the row for renaming. modoNuevo_ and edicion_ tell whether the details hold a new account or an
 * existing one; with neither set, saving does nothing. After a save or a removal
 * LlenarListaCuentas reads the list again and renews the selection and those states.
 */
#include "asientos/ui/frmEditarPlanDeCuentas.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "asientos/JerarquiaPlanCuentas.h"
#include "asientos/PlanCuentas.h"
#include "diseno/ui/MemoriaVentana.h"
#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "fichas/TextosFichas.h"
#include "fichas/ui/CajaCodigo.h"
#include "fichas/ui/PinturaSuspendida.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "seguridad/Seguridad.h"
#include "ui/BalonesEdicion.h"
#include "ui/FiltroCampos.h"
#include "ui/ventanas/IconosForm.h"

namespace {

// The stored code of the row's account, kept beside the text shown in column 0, which may be
// written differently. Look-ups and removals go by this one.
constexpr int kRolCodigo = Qt::UserRole;

QString texto(int numero, const char* porDefecto) {
  const QString t = TextosFichas::texto(numero);
  return t.isEmpty() ? QString::fromUtf8(porDefecto) : t;
}

// A free function, because the base class needs its result before any member of the window exists.
FichaEstandar::Definicion definicionFicha() {
  FichaEstandar::Definicion d;
  d.Ficha = frmEditarPlanDeCuentas::kFicha;
  d.Permiso = frmEditarPlanDeCuentas::kPermiso;
  d.Tabla = QStringLiteral("PlanesDeCuenta");
  d.CampoClave = QStringLiteral("idPlan");
  d.PreguntarAgregar = false;
  return d;
}

const char* const kSeleccionar = "Debe seleccionar un elemento de la lista";
const char* const kConSubcuentas =
    "Esta cuenta tiene subcuentas asociadas. Favor elimine primero las subcuentas.";
const char* const kEnUso =
    "Esta cuenta está enlazada a una compañía o registrada en una compra. No puede eliminarse.";
const char* const kSinPermiso = "No tiene permiso para modificar el plan de cuentas.";

}  // namespace

frmEditarPlanDeCuentas::frmEditarPlanDeCuentas(QWidget* parent) : FichaEstandar(definicionFicha(), parent) {
  setObjectName(QStringLiteral("frmEditarPlanDeCuentas"));
  setWindowTitle(texto(kPermiso, "Detalle Plan de Cuentas"));
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), true);
  DejarRegistro(false);

  auto* raiz = new QVBoxLayout(marcoCampos());
  auto* forma = new QFormLayout;
  descripcion_ = new QLineEdit;
  descripcion_->setObjectName(QStringLiteral("txtDescripcion"));
  forma->addRow(texto(TextosFichas::kCaptionDescripcion, "Descripción:"), descripcion_);
  raiz->addLayout(forma);

  lista_ = new QTreeWidget;
  lista_->setObjectName(QStringLiteral("lvPlan"));
  lista_->setRootIsDecorated(false);
  lista_->setUniformRowHeights(true);
  lista_->setAllColumnsShowFocus(true);
  lista_->setHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descripción")});
  lista_->setContextMenuPolicy(Qt::CustomContextMenu);
  lista_->setMinimumHeight(180);
  // Its own layout key, which the account picker reads as well.
  lista_->setProperty(ZelC_ConfiguracionesVentana::kPropiedadTag, kTagLista);
  NombreOcupaElResto(lista_);
  raiz->addWidget(lista_, 1);

  marcoNuevo_ = new QGroupBox(QStringLiteral("Detalles de la Cuenta"));
  marcoNuevo_->setObjectName(QStringLiteral("frmNuevo"));
  auto* formaNueva = new QFormLayout(marcoNuevo_);
  codigoCuenta_ = new QLineEdit;
  codigoCuenta_->setObjectName(QStringLiteral("txtCodigoCuenta"));
  mascaraCuenta_ = new QLabel;
  mascaraCuenta_->setObjectName(QStringLiteral("lblMascaraCuenta"));
  auto* filaCodigo = new QHBoxLayout;
  filaCodigo->addWidget(codigoCuenta_, 1);
  filaCodigo->addWidget(mascaraCuenta_);
  nombreCuenta_ = new QLineEdit;
  nombreCuenta_->setObjectName(QStringLiteral("txtDescripcionCuenta"));
  formaNueva->addRow(QStringLiteral("Código:"), filaCodigo);
  formaNueva->addRow(QStringLiteral("Descripción:"), nombreCuenta_);
  raiz->addWidget(marcoNuevo_);
  filtro().resaltarAlEntrar(nombreCuenta_);
  // A code typed to its last position moves on to the name.
  connect(codigoCuenta_, &QLineEdit::textEdited, this, [this](const QString& t) {
    // textEdited reports the user's typing only, so the prefix PrepararNuevaCuenta puts in the box
    // does not move the focus. With a limit of 4, the fourth character typed does.
    if (codigoCuenta_->maxLength() > 0 && t.size() >= codigoCuenta_->maxLength())
      nombreCuenta_->setFocus(Qt::TabFocusReason);
  });

  nuevo_ = new QPushButton(QStringLiteral("&Nuevo"), this);
  nuevo_->setObjectName(QStringLiteral("bNuevo"));
  elim_ = new QPushButton(QStringLiteral("&Eliminar"), this);
  elim_->setObjectName(QStringLiteral("bElim"));
  for (QPushButton* b : {nuevo_, elim_}) b->setAutoDefault(false);
  botonera()->insertWidget(0, nuevo_);
  botonera()->insertWidget(2, elim_);
  mnuNuevo_ = new QMenu(this);
  mnuNuevo_->setObjectName(QStringLiteral("mnuNuevo"));
  mnuNuevo_->addAction(QStringLiteral("Cuenta en este Nivel"), this, [this] { PrepararNuevaCuenta(0); });
  mnuNuevo_->addAction(QStringLiteral("Cuenta en un Subnivel"), this, [this] { PrepararNuevaCuenta(1); });
  mnuLV_ = new QMenu(this);
  mnuLV_->setObjectName(QStringLiteral("mnuLV"));
  QMenu* marcar = mnuLV_->addMenu(QStringLiteral("Predeterminar esta cuenta para:"));
  marcar->setObjectName(QStringLiteral("mnuMarcarM"));
  marcar->setEnabled(false);

  connect(nuevo_, &QPushButton::clicked, this, [this] { bNuevo_Click(); });
  connect(elim_, &QPushButton::clicked, this, [this] { bElim_Click(); });
  connect(lista_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* i) { lvPlan_ItemClick(i); });
  connect(lista_, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) { mostrarMenuLista(p); });

  resize(620, 520);
  if (PermisoOK()) MemoriaVentana::Instalar(this)->RecordarLista(lista_, {128, 343});
  local_MostrarCampos(false);
}

bool frmEditarPlanDeCuentas::LlenarCodigo() {
  clsDB* db = Core::BaseDatosAplicacion();
  QStringList planes;
  if (!db || !PlanCuentas(*db).Planes(planes)) return false;
  return MostrarCodigos(planes);
}

void frmEditarPlanDeCuentas::cmbCodigo_Validate(bool& Cancel) { CajaCodigo::CampoCodigoValidateExistente(*this, Cancel); }

void frmEditarPlanDeCuentas::ActualizarCantidadRegistros() {
  if (StatusBar1()) StatusBar1()->clearMessage();
}

// A failed read of the plan returns before plan_, mascara_ or the list change. The second argument
// of AvisarLecturaFallida is true for a missing database or a read error, and false for the other
// outcomes.
bool frmEditarPlanDeCuentas::Local_LlenarForm(ArgumentosLlenarForm& a) {
  a.ErrorAlAbrir = false;
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return AvisarLecturaFallida(a, true);
  DatosPlanCuentas datos;
  const LecturaFicha r = PlanCuentas(*db).LeerPlan(a.id, datos);
  if (r != LecturaFicha::Leido) return AvisarLecturaFallida(a, r == LecturaFicha::Error);
  if (a.LlenarCampos) descripcion_->setText(datos.Descripcion);
  Agregar(false);
  // plan_ and mascara_ must be in place before the list is filled: the query uses the first, and
  // the pattern for the selected row comes from the second.
  plan_ = datos.idPlan;
  mascara_ = MascaraPlanCuentas(datos.Mascara);
  nivel_ = 1;
  // Nothing typed or shown for the plan left behind stays in the details.
  LimpiarDetalle();
  // Passing the plan's id instead of an empty text keeps the list from looking for the account
  // selected in the plan shown before; when no account has that code, the first row is selected.
  const bool ok = LlenarListaCuentas(datos.idPlan);
  // Comes after the list, because selecting a row there can open the details box and this hides it
  // again.
  if (ok) local_MostrarCampos(true);
  return ok;
}

void frmEditarPlanDeCuentas::local_MostrarCampos(bool mostrar) {
  FichaEstandar::local_MostrarCampos(mostrar);
  if (!descripcion_) return;
  descripcion_->setReadOnly(true);
  // The card removes accounts, never the plan.
  bEliminar()->hide();
  nuevo_->setVisible(mostrar);
  nuevo_->setEnabled(PermitirEdicion());
  bGuardar()->setEnabled(PermitirEdicion());
  elim_->setVisible(mostrar);
  elim_->setEnabled(!Agregar() && PermitirEliminar());
  // The list stays enabled without edit permission too, so that the accounts can still be browsed.
  lista_->setEnabled(true);
  marcoNuevo_->hide();
  Core::BloquearCombo(cmbCodigo(), mostrar);
}

void frmEditarPlanDeCuentas::local_FocoPrimerCampo() {
  if (descripcion_ && CampoMostrar()) descripcion_->setFocus(Qt::OtherFocusReason);
}

// Reads the plan's accounts again and selects one: the given code, or with an empty argument the
// code selected before, or failing that the first row. Returns false only when the read failed; a
// plan without accounts is a success.
bool frmEditarPlanDeCuentas::LlenarListaCuentas(const QString& seleccionar) {
  bool ok = false;
  QTreeWidgetItem* elegido = nullptr;
  {
    PinturaSuspendida congelada(lista_);
    // Must be read before the list is cleared, which drops the current row.
    const QString antes = CuentaSeleccionada(false);
    QList<CuentaPlan> cuentas;
    clsDB* db = Core::BaseDatosAplicacion();
    ok = db && PlanCuentas(*db).Cuentas(plan_, cuentas);
    // A failed read leaves the list as it was.
    if (ok) {
      lista_->clear();
      const QString buscado = seleccionar.isEmpty() ? antes : seleccionar;
      for (const CuentaPlan& c : cuentas) {
        auto* i = new QTreeWidgetItem(lista_, {c.mostrar, c.descripcion});
        i->setData(0, kRolCodigo, c.codigo);
        if (!buscado.isEmpty() && c.codigo == buscado) elegido = i;
      }
      if (!elegido && lista_->topLevelItemCount() > 0) elegido = lista_->topLevelItem(0);
      lista_->setCurrentItem(elegido);
      // CuentaSeleccionada ignores a current row that is not selected as well.
      if (elegido) elegido->setSelected(true);
    }
  }
  if (!ok) return false;
  if (!elegido) {
    EstablecerCuentaActual(QString());
    // No account left to show: what the details held is gone with it.
    if (edicion_) LimpiarDetalle();
    return true;
  }
  lista_->scrollToItem(elegido);
  // itemClicked comes from the mouse, so a row selected by code has to be passed on by hand to set
  // the level, the pattern and the details.
  lvPlan_ItemClick(elegido);
  return true;
}

// No account means level 1 without sub-accounts, so the first account of an empty plan is asked
// for with the top level's pattern.
void frmEditarPlanDeCuentas::EstablecerCuentaActual(const QString& guardado) {
  if (guardado.isEmpty()) {
    nivel_ = 1;
    admiteSubcuentas_ = false;
  } else {
    nivel_ = JerarquiaPlanCuentas::Nivel(guardado);
    admiteSubcuentas_ = JerarquiaPlanCuentas::AdmiteSubcuentas(guardado, mascara_.Niveles());
  }
  EstablecerPatronCodigo(nivel_);
}

void frmEditarPlanDeCuentas::EstablecerPatronCodigo(qint32 nivel) {
  // Kept apart from nivel_: while a sub-account of a level 1 account is typed, nivel_ stays 1 and
  // nivelPatron_ is 2, and ValidarCuenta checks the code against level 2.
  nivelPatron_ = nivel;
  patron_ = mascara_.PatronNivel(nivel);
}

QString frmEditarPlanDeCuentas::CuentaSeleccionada(bool avisar) {
  QTreeWidgetItem* i = lista_ ? lista_->currentItem() : nullptr;
  if (i && !i->isSelected()) i = nullptr;
  if (!i) {
    if (avisar) ServicioMensajes::MsgBox(QString::fromUtf8(kSeleccionar), vb::Exclamation, Seguridad::NombreProducto());
    return {};
  }
  return i->data(0, kRolCodigo).toString();
}

void frmEditarPlanDeCuentas::lvPlan_ItemClick(QTreeWidgetItem* item) {
  if (!item) return;
  EstablecerCuentaActual(item->data(0, kRolCodigo).toString());
  Edicion(true);
}

void frmEditarPlanDeCuentas::Edicion(bool v) {
  if (v) {
    if (QTreeWidgetItem* i = lista_->currentItem(); i && i->isSelected()) {
      codigoCuenta_->setReadOnly(true);
      // Lifts the limit that a new account's pattern may have set; QLineEdit would cut a longer
      // code to it.
      codigoCuenta_->setMaxLength(32767);
      codigoCuenta_->setText(JerarquiaPlanCuentas::Mostrado(i->data(0, kRolCodigo).toString()));
      mascaraCuenta_->clear();
      nombreCuenta_->setText(i->text(1));
      nombreCuenta_->setReadOnly(!PermitirEdicion());
      edicion_ = true;
    }
    if (PermitirEdicion()) marcoNuevo_->show();
  } else {
    edicion_ = false;
  }
  // Both branches end the typing of a new account, so clicking a row drops one not yet saved.
  modoNuevo_ = false;
}

// With false neither mode is left on, so bGuardar_Click stores nothing until a row is clicked or a
// new account is begun.
void frmEditarPlanDeCuentas::ModoNuevo(bool v) {
  codigoCuenta_->setReadOnly(false);
  nombreCuenta_->setReadOnly(false);
  nombreCuenta_->clear();
  edicion_ = false;
  modoNuevo_ = v;
  if (v) marcoNuevo_->show();
}

void frmEditarPlanDeCuentas::bNuevo_Click() {
  if (!PermitirEdicion()) return;
  marcoNuevo_->hide();
  // The menu appears only when there is a level to choose; with no account selected, or one that
  // takes no sub-accounts, the new account goes on the current level.
  if (admiteSubcuentas_ && !CuentaSeleccionada(false).isEmpty()) {
    mnuNuevo_->popup(nuevo_->mapToGlobal(QPoint(0, nuevo_->height())));
    return;
  }
  PrepararNuevaCuenta(0);
}

// With a level 2 account selected, tipo 1 takes the pattern of level 3 and the account's own code
// as prefix; tipo 0 takes the pattern of level 2 and the prefix of its parent. nivel_ itself does
// not change, so choosing the sub-level twice does not go deeper.
void frmEditarPlanDeCuentas::PrepararNuevaCuenta(int tipo) {
  if (!PermitirEdicion()) return;
  ModoNuevo(true);
  const QString s = CuentaSeleccionada(false);
  if (tipo == 1) {
    EstablecerPatronCodigo(nivel_ + 1);
    prefijo_ = s;
  } else {
    EstablecerPatronCodigo(nivel_);
    prefijo_ = JerarquiaPlanCuentas::PrefijoPadre(s);
  }
  // The limit goes in before the text, so that a shorter one left from an earlier account cannot
  // cut the prefix. With an empty pattern the box gets 32767, QLineEdit's own default.
  codigoCuenta_->setMaxLength(patron_.isEmpty() ? 32767 : static_cast<int>(patron_.size()));
  codigoCuenta_->setText(prefijo_);
  codigoCuenta_->deselect();
  codigoCuenta_->setCursorPosition(static_cast<int>(prefijo_.size()));
  mascaraCuenta_->setText(QStringLiteral("Patrón: ") + patron_);
  codigoCuenta_->setFocus(Qt::OtherFocusReason);
}

// An existing account's code is read-only, so only a new code is checked, while the name is
// checked in both modes. The trimmed code and the upper-case, trimmed name are written back into
// the boxes because the save reads them from there.
bool frmEditarPlanDeCuentas::ValidarCuenta() {
  if (modoNuevo_) {
    codigoCuenta_->setText(codigoCuenta_->text().trimmed());
    // The level and prefix the new account was prepared for.
    const MascaraPlanCuentas::Validez v = mascara_.ValidarCodigo(codigoCuenta_->text(), nivelPatron_, prefijo_);
    if (v == MascaraPlanCuentas::Validez::FueraDePatron) {
      BalonesEdicion::XP_MessageBoxBalon(codigoCuenta_,
                                         QStringLiteral("El código de la cuenta debe ser de la forma ") + patron_,
                                         windowTitle(), 48);
      return false;
    }
    if (v == MascaraPlanCuentas::Validez::FueraDePrefijo) {
      BalonesEdicion::XP_MessageBoxBalon(codigoCuenta_,
                                         QStringLiteral("El código de la cuenta debe comenzar por ") + prefijo_,
                                         windowTitle(), 48);
      return false;
    }
  }
  nombreCuenta_->setText(nombreCuenta_->text().toUpper().trimmed());
  if (nombreCuenta_->text().isEmpty()) {
    BalonesEdicion::XP_MessageBoxBalon(nombreCuenta_, QStringLiteral("Debe colocar un valor en el campo Descripción"),
                                       windowTitle(), 48);
    return false;
  }
  return true;
}

// Adds or renames according to the mode. Only Hecho returns true; after any other result
// bGuardar_Click stops, so the details stay as typed and can be corrected.
bool frmEditarPlanDeCuentas::Local_GuardarRegistro() {
  if (!modoNuevo_ && !edicion_) return false;
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  PlanCuentas plan(*db);
  const QString codigo = codigoCuenta_->text().trimmed();
  // Agregar gets the code as typed; Renombrar gets the stored form, worked out from the displayed
  // one.
  const PlanCuentas::Resultado r =
      modoNuevo_ ? plan.Agregar(plan_, codigo, nombreCuenta_->text())
                 : plan.Renombrar(plan_, JerarquiaPlanCuentas::Guardado(codigo), nombreCuenta_->text());
  switch (r) {
    case PlanCuentas::Resultado::Hecho:
      ServicioMensajes::MsgBox(TextosFichas::texto(TextosFichas::kCambiosGuardados), vb::Information, windowTitle());
      return true;
    case PlanCuentas::Resultado::SinPermiso:
      ServicioMensajes::MsgBox(QString::fromUtf8(kSinPermiso), vb::Exclamation, windowTitle());
      return false;
    case PlanCuentas::Resultado::Invalido:
      BalonesEdicion::XP_MessageBoxBalon(codigoCuenta_,
                                         QStringLiteral("El código de la cuenta debe ser de la forma ") + patron_,
                                         windowTitle(), 48);
      return false;
    case PlanCuentas::Resultado::NoExiste:
      ServicioMensajes::MsgBox(TextosFichas::texto(TextosFichas::kNoSeEncontroRegistro) + codigo, vb::Exclamation,
                               windowTitle());
      return false;
    case PlanCuentas::Resultado::SinCuentaPadre:
      // Removed by another station since the list was read.
      ServicioMensajes::MsgBox(plan.UltimoError(), vb::Exclamation, windowTitle());
      return false;
    default:
      // The database's refusal was shown by the connection.
      return false;
  }
}

void frmEditarPlanDeCuentas::NombreOcupaElResto(QTreeWidget* lista) {
  // A stretched last column never gets narrower than the width it was last
  // given (a stored one included), and runs out of sight in a narrower
  // window; a stretched name column is always what the code column leaves.
  lista->header()->setStretchLastSection(false);
  lista->header()->setSectionResizeMode(1, QHeaderView::Stretch);
}

// Turning both modes off matters as much as emptying the boxes: a later bGuardar_Click then has
// nothing to save.
void frmEditarPlanDeCuentas::LimpiarDetalle() {
  edicion_ = false;
  modoNuevo_ = false;
  codigoCuenta_->clear();
  nombreCuenta_->clear();
  mascaraCuenta_->clear();
  marcoNuevo_->hide();
}

void frmEditarPlanDeCuentas::bGuardar_Click() {
  // Neither an account shown nor one being typed: nothing to store.
  if (!PermitirEdicion() || (!modoNuevo_ && !edicion_)) return;
  if (!ValidarCuenta() || !Local_GuardarRegistro()) return;
  // The refill selects the saved account, which opens the details box again, so the hiding below
  // has to follow it.
  LlenarListaCuentas(JerarquiaPlanCuentas::Guardado(codigoCuenta_->text().trimmed()));
  marcoNuevo_->hide();
  // The refill has already done this when it succeeds; after a failed read it keeps a second click
  // from adding the same account again.
  modoNuevo_ = false;
}

void frmEditarPlanDeCuentas::bElim_Click() {
  if (!PermitirEdicion() || !PermitirEliminar()) {
    QApplication::beep();
    return;
  }
  // No is the default answer, so Enter alone removes nothing.
  if (ServicioMensajes::MsgBox(TextosFichas::texto(TextosFichas::kSeguroEliminar),
                               vb::YesNo | vb::Exclamation | vb::DefaultButton2, windowTitle()) != vb::Yes)
    return;
  marcoNuevo_->hide();
  // Ends any typing or renaming under way. If the removal is then refused, the row has to be
  // clicked again before it can be renamed.
  ModoNuevo(false);
  const QString s = CuentaSeleccionada(true);
  // The removal itself refuses an account with sub-accounts, in its own
  // transaction.
  if (s.isEmpty()) return;
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return;
  PlanCuentas plan(*db);
  switch (plan.Eliminar(plan_, s)) {
    case PlanCuentas::Resultado::Hecho:
      ServicioMensajes::MsgBox(QStringLiteral("Cuenta eliminada con éxito"), vb::Information);
      // The removed code is no longer among the accounts, so the empty argument ends on the first
      // remaining row, or on none when the plan is left empty.
      LlenarListaCuentas(QString());
      return;
    case PlanCuentas::Resultado::TieneSubcuentas:
      ServicioMensajes::MsgBox(QString::fromUtf8(kConSubcuentas), vb::Exclamation, Seguridad::NombreProducto());
      return;
    case PlanCuentas::Resultado::EnUso:
      ServicioMensajes::MsgBox(QString::fromUtf8(kEnUso), vb::Exclamation, Seguridad::NombreProducto());
      return;
    case PlanCuentas::Resultado::SinPermiso:
      ServicioMensajes::MsgBox(QString::fromUtf8(kSinPermiso), vb::Exclamation, windowTitle());
      return;
    default:
      ServicioMensajes::MsgBox(
          QStringLiteral("Error al intentar eliminar una ficha o registros de la base de datos") +
              (plan.UltimoError().isEmpty() ? QString() : QLatin1Char('\n') + plan.UltimoError()),
          vb::Exclamation, windowTitle());
      return;
  }
}

// The point is in viewport coordinates, as itemAt expects, and is mapped to the screen for the
// menu. A click below the last row opens nothing.
void frmEditarPlanDeCuentas::mostrarMenuLista(const QPoint& punto) {
  if (!PermitirEdicion() || !lista_->itemAt(punto)) return;
  mnuLV_->popup(lista_->viewport()->mapToGlobal(punto));
}
