/*
 * Lists the warehouses one user is bound to and adds or removes them one at a time. The card is
 * keyed by the user, whose own data is only shown; the changes go to the rights through
 * AlmacenDerechosDepositos. Each successful change is stored at once and the list is read again,
 * so what is on screen comes from the database. The warehouse box supplies the code to add, and a
 * click in the list or the search window can fill it, while removal works on the selected row.
 */
#include "depositos/ui/frmDepositosUsuarios.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlError>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ServiciosCompania.h"
#include "ServiciosFichas.h"
#include "clsDB.h"
#include "departamentos/ui/CamposCodigoDescripcion.h"
#include "depositos/AlmacenDepositos.h"
#include "depositos/AlmacenDerechosDepositos.h"
#include "diseno/ui/MemoriaVentana.h"
#include "fichas/ServicioVentanaBusqueda.h"
#include "fichas/TextosFichas.h"
#include "fichas/ui/CajaCodigo.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "ui/CamposFormulario.h"

namespace {

constexpr int kSeleccionePrimero = 10016;
constexpr int kUltimoDerecho = 37297;

// The record of this card is the user, hence the Usuarios table, although the rights are kept
// elsewhere.
FichaEstandar::Definicion definicionFicha() {
  FichaEstandar::Definicion d;
  d.Ficha = frmDepositosUsuarios::kFicha;
  d.Permiso = frmDepositosUsuarios::kPermiso;
  d.Tabla = QStringLiteral("Usuarios");
  d.CampoClave = QStringLiteral("idUsuario");
  d.PreguntarAgregar = false;
  return d;
}

QString cadena(int numero, const char* porDefecto) { return CamposCodigoDescripcion::Cadena(numero, porDefecto); }

}  // namespace

frmDepositosUsuarios::frmDepositosUsuarios(QWidget* parent) : FichaEstandar(definicionFicha(), parent) {
  setObjectName(QStringLiteral("frmDepositosUsuarios"));
  setWindowTitle(cadena(kPermiso, "Asignación de Depósitos a Usuarios"));
  // Opening the card is all it takes to change it; users are never added
  // here.
  PermitirEdicion(PermisoOK());
  PermitirAgregar(false);
  PermitirEliminar(false);

  auto* raiz = new QVBoxLayout(marcoCampos());
  auto* forma = new QFormLayout;
  descripcion_ = new QLineEdit;
  descripcion_->setObjectName(QStringLiteral("txtDescripcion"));
  descripcion_->setReadOnly(true);
  forma->addRow(cadena(TextosFichas::kCaptionDescripcion, "Descripción:"), descripcion_);
  raiz->addLayout(forma);

  lista_ = new QTreeWidget;
  lista_->setObjectName(QStringLiteral("lvDepositosUsuarios"));
  lista_->setHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("Vta Oficina."),
                           QStringLiteral("Pto. Venta")});
  lista_->setRootIsDecorated(false);
  // With sorting on, a row moves to its place as soon as it is created, so rows are handled by
  // item and not by the order in which they were added.
  lista_->setSortingEnabled(true);
  lista_->sortByColumn(0, Qt::AscendingOrder);
  raiz->addWidget(lista_, 1);

  panel_ = new QWidget;
  panel_->setObjectName(QStringLiteral("pbPanelIngresar"));
  auto* fila = new QHBoxLayout(panel_);
  fila->setContentsMargins(0, 0, 0, 0);
  deposito_ = new QComboBox;
  deposito_->setObjectName(QStringLiteral("cmbDeposito"));
  deposito_->setEditable(true);
  deposito_->setInsertPolicy(QComboBox::NoInsert);
  deposito_->setStatusTip(QStringLiteral("Código del depósito. ESPACIO - Buscar."));
  // Both the box and its inner line edit are watched, as eventFilter tests for either.
  deposito_->installEventFilter(this);
  if (deposito_->lineEdit()) deposito_->lineEdit()->installEventFilter(this);
  auto boton = [this](const char* nombre, const QString& texto) {
    auto* b = new QPushButton(texto, this);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setAutoDefault(false);
    return b;
  };
  agregar_ = boton("bAgregar", cadena(120, "A&gregar"));
  quitar_ = boton("bQuitar", cadena(125, "&Quitar"));
  depositos_ = boton("bDepositos", cadena(37154, "Depósitos"));
  fila->addWidget(new QLabel(QStringLiteral("DEPOSITO")));
  fila->addWidget(deposito_, 1);
  fila->addWidget(agregar_);
  fila->addWidget(quitar_);
  fila->addWidget(depositos_);
  raiz->addWidget(panel_);

  connect(agregar_, &QPushButton::clicked, this, [this] { bAgregar_Click(); });
  connect(quitar_, &QPushButton::clicked, this, [this] { bQuitar_Click(); });
  connect(depositos_, &QPushButton::clicked, this, [this] { bDepositos_Click(); });
  // A click copies the code to the box, ready to be opened or granted again; without the right to
  // edit, the box is left alone.
  connect(lista_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* i) {
    if (i && PermitirEdicion()) deposito_->setEditText(i->text(0));
  });
  // The list is read again after the warehouse card, as its description may have changed there.
  connect(lista_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* i) {
    if (!i) return;
    local_FocoPrimerCampo();
    abrirDeposito(i->text(0), true);
  });
  // The window and the list's columns come back as the workstation left
  // them, the list under a name of its own (it carries no tag).
  MemoriaVentana::Instalar(this)->RecordarLista(lista_, {}, false, QStringLiteral("frmDepositosUsuarios_lvDepositosUsuarios"));
  local_MostrarCampos(false);
}

QAbstractButton* frmDepositosUsuarios::bAgregar() const { return agregar_; }
QAbstractButton* frmDepositosUsuarios::bQuitar() const { return quitar_; }

QString frmDepositosUsuarios::inventario() { return Servicio<ServiciosCompania>()->DatosCompania().Inv; }

// The form used as the key of the rights. Local_LlenarForm brings its code to the same form, so
// the list is read under the key that adding and removing write.
QString frmDepositosUsuarios::usuario() const { return CodigoActual().trimmed().toUpper(); }

void frmDepositosUsuarios::cmbCodigo_Validate(bool& Cancel) {
  // Only the users there are can be shown.
  CajaCodigo::CampoCodigoValidateExistente(*this, Cancel);
}

// An unknown user ends the filling unless the card is in add mode. The fields are shown only after
// the rights have been read, so a failed read does not look like a user without rights.
bool frmDepositosUsuarios::Local_LlenarForm(ArgumentosLlenarForm& a) {
  a.ErrorAlAbrir = false;
  clsDB* db = Core::BaseDatosAplicacion();
  QString descripcion, grupo;
  if (!db) return AvisarLecturaFallida(a, true);
  if (!AlmacenDepositos(*db).DatosUsuario(a.id, descripcion, grupo) && !a.vAgregar) return false;
  if (a.LlenarCampos) descripcion_->setText(descripcion);
  Agregar(a.vAgregar);
  QStringList codigos;
  AlmacenDepositos(*db).Codigos(inventario(), codigos);
  deposito_->clear();
  deposito_->addItems(codigos);
  // No warehouse is preselected, so the add button cannot grant one that nobody chose.
  deposito_->setCurrentIndex(-1);
  if (!LlenarListaDepositosUsuario(a.id.trimmed().toUpper(), QString())) return false;
  local_MostrarCampos(true);
  return true;
}

// The list is emptied first, so a failed read does not leave another user's rights on screen.
// seleccionar may be empty; otherwise the row with that code, whatever its case, becomes the
// current one.
bool frmDepositosUsuarios::LlenarListaDepositosUsuario(const QString& usuario, const QString& seleccionar) {
  lista_->clear();
  clsDB* db = Core::BaseDatosAplicacion();
  QList<DerechoDeposito> derechos;
  if (!db || !AlmacenDerechosDepositos(*db).Lista(usuario, inventario(), derechos)) return false;
  for (const DerechoDeposito& d : derechos) {
    auto* i = new QTreeWidgetItem(lista_, {d.idDeposito, d.Descripcion, QString(), QString()});
    // The code is kept behind an underscore: "A1" is stored as "_A1", and bQuitar_Click drops the
    // first character to get it back. Both places have to change together.
    i->setData(0, Qt::UserRole, QStringLiteral("_") + d.idDeposito);
    if (!seleccionar.isEmpty() && d.idDeposito.compare(seleccionar, Qt::CaseInsensitive) == 0) {
      lista_->setCurrentItem(i);
      lista_->scrollToItem(i);
    }
  }
  return true;
}

// The base class goes first, so that the settings made here for the buttons and the panel are the
// ones that last.
void frmDepositosUsuarios::local_MostrarCampos(bool mostrar) {
  FichaEstandar::local_MostrarCampos(mostrar);
  // Each change is stored when it is made: there is nothing to save or
  // delete as a whole.
  bGuardar()->setVisible(false);
  bEliminar()->setVisible(false);
  panel_->setVisible(mostrar && PermitirEdicion());
  panel_->setEnabled(PermitirEdicion());
  descripcion_->setReadOnly(true);
  Core::BloquearCombo(cmbCodigo(), mostrar);
}

// The second call moves the focus on to the warehouse box when editing is allowed; otherwise it
// stays on the description.
void frmDepositosUsuarios::local_FocoPrimerCampo() {
  if (!CampoMostrar()) return;
  descripcion_->setFocus(Qt::OtherFocusReason);
  if (PermitirEdicion()) deposito_->setFocus(Qt::OtherFocusReason);
}

// An empty box is refused without a message; a link, an unknown code or a missing database brings
// one up.
bool frmDepositosUsuarios::ValidarDepositoNormal() {
  const QString codigo = CamposFormulario::textoDe(deposito_);
  if (codigo.isEmpty()) return false;
  clsDB* db = Core::BaseDatosAplicacion();
  if (db && AlmacenDerechosDepositos(*db).EsDepositoNormal(inventario(), codigo)) return true;
  ServicioMensajes::MsgBox(QStringLiteral("Seleccione un depósito válido del tipo Normal"), vb::Exclamation,
                           QStringLiteral("Velmora"));
  return false;
}

void frmDepositosUsuarios::bAgregar_Click() {
  if (!CampoMostrar() || !PermitirEdicion()) return;
  // The code is tidied before it is read, so the check and the grant both see the same text.
  CamposFormulario::AcomodarCodigo_STD(deposito_, 12);
  clsDB* db = Core::BaseDatosAplicacion();
  // ValidarDepositoNormal shows its own message, so nothing more is said when it refuses.
  if (db && ValidarDepositoNormal()) {
    if (AlmacenDerechosDepositos(*db).Agregar(usuario(), inventario(), CamposFormulario::textoDe(deposito_)))
      LlenarListaDepositosUsuario(usuario(), QString());
    else
      ServicioMensajes::MsgBox(db->UltimoError().text(), vb::Exclamation, windowTitle());
  }
  // The focus returns to the box after success or failure, ready for the next code.
  deposito_->setFocus(Qt::OtherFocusReason);
}

// Works on the selected row and not on the text of the warehouse box.
void frmDepositosUsuarios::bQuitar_Click() {
  if (!CampoMostrar() || !PermitirEdicion()) return;
  QTreeWidgetItem* i = lista_->currentItem();
  // A tree can have a current item that is not selected, so both are checked before a row is
  // removed.
  if (!i || !i->isSelected()) {
    ServicioMensajes::MsgBox(cadena(kSeleccionePrimero, "Seleccione primero un elemento de la lista"),
                             vb::Exclamation, QStringLiteral("Velmora"));
    return;
  }
  const QString codigo = i->data(0, Qt::UserRole).toString().mid(1);
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return;
  // Removing the last right widens the user's access to every warehouse, so it is confirmed first.
  // The second button, No, is the default, which means a hasty Enter keeps the right.
  AlmacenDerechosDepositos derechos(*db);
  // Without any right the user is bound to no warehouse at all.
  if (derechos.EsUltimoDerecho(usuario(), inventario(), codigo) &&
      ServicioMensajes::MsgBox(cadena(kUltimoDerecho, "Este es el último depósito asignado al usuario."),
                               vb::YesNo | vb::Exclamation | vb::DefaultButton2, windowTitle()) != vb::Yes)
    return;
  if (derechos.Quitar(usuario(), inventario(), codigo))
    LlenarListaDepositosUsuario(usuario(), QString());
  else
    ServicioMensajes::MsgBox(db->UltimoError().text(), vb::Exclamation, windowTitle());
}

// With refrescar the list is read again once the service returns, and the row of the same code is
// selected again; a right that is gone simply selects nothing.
void frmDepositosUsuarios::abrirDeposito(const QString& codigo, bool refrescar) {
  PeticionFicha p;
  p.numero = kFichaDepositos;
  p.clave = codigo;
  p.padre = this;
  Servicio<ServiciosFichas>()->AbrirFichaPorNumero(p);
  if (refrescar && CampoMostrar()) LlenarListaDepositosUsuario(usuario(), codigo);
}

// Opens the card for the code in the box and leaves the list as it is.
void frmDepositosUsuarios::bDepositos_Click() {
  deposito_->setFocus(Qt::OtherFocusReason);
  abrirDeposito(CamposFormulario::textoDe(deposito_), false);
}

// The text already in the box starts the search. The chosen code only replaces that text; granting
// it still takes bAgregar_Click, which refuses a link the search may have offered. Closing without
// a choice changes nothing.
void frmDepositosUsuarios::BuscarDeposito() {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db || !PermitirEdicion()) return;
  PeticionVentanaBusqueda p;
  p.vSQL = AlmacenDerechosDepositos(*db).ConsultaBusqueda(inventario(), CamposFormulario::textoDe(deposito_));
  p.FormOrigen = this;
  p.db = db;
  QString elegido;
  qint32 total = 0;
  if (!Servicio<ServicioVentanaBusqueda>()->MostrarVentanaBusqueda(p, elegido, total) || elegido.isEmpty()) return;
  deposito_->setEditText(elegido);
  deposito_->setFocus(Qt::OtherFocusReason);
}

// Both keys are consumed here: Space would otherwise put a blank in the code, and Enter could go
// on to the window.
bool frmDepositosUsuarios::eventFilter(QObject* objeto, QEvent* evento) {
  if ((objeto == deposito_ || objeto == deposito_->lineEdit()) && evento->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(evento);
    if (k->key() == Qt::Key_Space && k->modifiers() == Qt::NoModifier) {
      BuscarDeposito();
      return true;
    }
    // Key_Enter is the one on the numeric keypad, which arrives with a modifier of its own; that
    // is why modifiers are not tested here as they are for Space.
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      bAgregar_Click();
      return true;
    }
  }
  return FichaEstandar::eventFilter(objeto, evento);
}
