/*
 * Shows a customer's branches in a grid, passes each change to the store or to the branch editor,
 * and then reads the list again. Local_LlenarForm checks the customer, keeps its code in cliente_
 * and fills the grid; adding, modifying and deleting all work on that code. The window is also a
 * chooser: while RegistroUnico() holds, a double click hides it and ClaveSecundariaDevuelta hands
 * back the selected branch.
 */
#include "sedes/ui/frmClientesSedes.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "clsDB.h"
#include "diseno/ui/MemoriaVentana.h"
#include "fichas/TextosFichas.h"
#include "fichas/ui/CajaCodigo.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "sedes/AlmacenSedesCliente.h"
#include "sedes/ui/ModeloSedesCliente.h"
#include "sedes/ui/frmEstadoMunParroquia.h"

namespace {

const QString kSinSeleccion = QStringLiteral("Debe seleccionar un elemento de la lista");

FichaEstandar::Definicion definicionSedes() {
  FichaEstandar::Definicion d;
  // The code box takes a customer: Space looks customers up.
  d.Ficha = 0;
  d.Permiso = frmClientesSedes::kPermiso;
  d.Tabla = QStringLiteral("Clientes");
  d.CampoClave = QStringLiteral("idCliente");
  d.LongitudCodigo = 12;
  d.PreguntarAgregar = false;
  return d;
}

QPushButton* boton(const QString& texto, const char* nombre) {
  auto* b = new QPushButton(texto);
  b->setObjectName(QString::fromLatin1(nombre));
  // Otherwise a button inside a dialog becomes the default one when it takes the focus, and Enter
  // would press it.
  b->setAutoDefault(false);
  return b;
}

}  // namespace

frmClientesSedes::frmClientesSedes(QWidget* parent) : FichaEstandar(definicionSedes(), parent) {
  setObjectName(QStringLiteral("frmClientesSedes"));
  setWindowTitle(Core::CargarTextoRecurso(kPermiso));
  auto* v = new QVBoxLayout(marcoCampos());
  desc_ = new QLabel;
  desc_->setObjectName(QStringLiteral("lDesc"));
  v->addWidget(desc_);
  modelo_ = new ModeloSedesCliente(this);
  grilla_ = new QTableView;
  grilla_->setObjectName(QStringLiteral("rpSedes"));
  grilla_->setModel(modelo_);
  grilla_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grilla_->setSelectionMode(QAbstractItemView::SingleSelection);
  grilla_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grilla_->setWordWrap(true);
  grilla_->verticalHeader()->hide();
  // Rows grow with their content; without this the wrapped and multi-line addresses would be cut.
  grilla_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  grilla_->horizontalHeader()->setSectionResizeMode(ModeloSedesCliente::kCodigo, QHeaderView::Fixed);
  grilla_->setColumnWidth(ModeloSedesCliente::kCodigo, 80);
  grilla_->setColumnWidth(ModeloSedesCliente::kDireccion, 250);
  grilla_->setColumnWidth(ModeloSedesCliente::kReferencia, 250);
  // The reference is the last column, so it takes whatever width is left, not just its 250.
  grilla_->horizontalHeader()->setStretchLastSection(true);
  v->addWidget(grilla_, 1);

  panel_ = new QWidget;
  panel_->setObjectName(QStringLiteral("pbPanelIngresar"));
  auto* h = new QHBoxLayout(panel_);
  h->setContentsMargins(0, 0, 0, 0);
  agregarSede_ = boton(QStringLiteral("&Nueva dirección"), "bAgregar");
  modificar_ = boton(QStringLiteral("&Modificar"), "bModificar");
  quitar_ = boton(Core::CargarTextoRecurso(125), "bQuitar");
  h->addWidget(agregarSede_);
  h->addWidget(modificar_);
  h->addWidget(quitar_);
  h->addStretch();
  v->addWidget(panel_);

  connect(agregarSede_, &QPushButton::clicked, this, [this] { bAgregar_Click(); });
  connect(modificar_, &QPushButton::clicked, this, [this] { bModificar_Click(); });
  connect(quitar_, &QPushButton::clicked, this, [this] { bQuitar_Click(); });
  connect(grilla_, &QTableView::doubleClicked, this, [this] {
    // The chooser takes a double click as the choice. Hiding keeps the grid and its selection,
    // which ClaveSecundariaDevuelta still has to read.
    if (RegistroUnico()) {
      if (!seleccionada(false).isEmpty()) hide();
      return;
    }
    bModificar_Click();
  });
  // 8730 by 5985 twips at least.
  setMinimumSize(582, 399);
  resize(640, 420);
  MemoriaVentana::Instalar(this);
  // Starts without a customer. It comes last because it touches the widgets built above.
  local_MostrarCampos(false);
}

bool frmClientesSedes::LlenarCodigo() { return true; }

void frmClientesSedes::cmbCodigo_Validate(bool& Cancel) {
  // Only a customer that exists: an unknown code is refused, never offered
  // as a new one.
  CajaCodigo::CampoCodigoValidateExistente(*this, Cancel);
}

bool frmClientesSedes::Local_LlenarForm(ArgumentosLlenarForm& a) {
  a.ErrorAlAbrir = false;
  // A code that names no customer has no branches to show.
  if (a.vAgregar) return false;
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  QString nombre;
  const LecturaFicha r = AlmacenSedesCliente(*db).LeerCliente(a.id, nombre);
  // A failed read goes through AvisarLecturaFallida; a customer that does not exist just answers
  // false.
  if (r == LecturaFicha::Error) return AvisarLecturaFallida(a, true);
  if (r == LecturaFicha::NoExiste) return false;
  if (a.LlenarCampos) desc_->setText(QStringLiteral("Direcciones del cliente ") + nombre);
  Agregar(false);
  // Kept before the list is read, because the editor and the delete take the customer from here
  // and not from the code box.
  cliente_ = a.id.trimmed();
  if (!LlenarListaSedes(cliente_)) return false;
  local_MostrarCampos(true);
  return true;
}

void frmClientesSedes::local_MostrarCampos(bool mostrar) {
  // The base class goes first so that the visibility set below has the last word.
  FichaEstandar::local_MostrarCampos(mostrar);
  // Nothing of the card itself is saved or deleted: the branches are.
  bGuardar()->setVisible(false);
  bEliminar()->setVisible(false);
  if (QAbstractButton* c = bCancelar()) {
    // One button plays two parts: in the chooser it selects and is the default button, elsewhere
    // it keeps its usual text.
    c->setText(RegistroUnico() ? QStringLiteral("&Seleccionar") : Core::CargarTextoRecurso(103));
    if (auto* p = qobject_cast<QPushButton*>(c)) p->setDefault(RegistroUnico());
  }
  if (cmbCodigo()) {
    // The chooser has its customer fixed, so the label below replaces the code box. Otherwise the
    // box stays, but with a customer shown only a click reaches it, so Tab does not leave the
    // branches for it.
    cmbCodigo()->setVisible(!RegistroUnico());
    cmbCodigo()->setFocusPolicy(mostrar ? Qt::ClickFocus : Qt::StrongFocus);
  }
  desc_->setVisible(RegistroUnico());
  panel_->setVisible(mostrar && PermitirEdicion());
  panel_->setEnabled(PermitirEdicion());
  for (QPushButton* b : {agregarSede_, modificar_, quitar_}) b->setEnabled(PermitirEdicion());
  // Forgetting the customer along with the rows keeps a later edit from acting on the previous
  // one.
  if (!mostrar) {
    modelo_->Limpiar();
    cliente_.clear();
  }
}

void frmClientesSedes::local_FocoPrimerCampo() {
  if (grilla_ && CampoMostrar()) grilla_->setFocus(Qt::OtherFocusReason);
}

bool frmClientesSedes::local_InfoAdicional(const QVariant& valor) {
  // Only noted here; showEvent acts on it, so it has to arrive before the window is first shown.
  nuevaAlActivar_ = valor.toInt() == 1;
  return true;
}

std::optional<QString> frmClientesSedes::ClaveSecundariaDevuelta() { return seleccionada(false); }

void frmClientesSedes::showEvent(QShowEvent* e) {
  FichaEstandar::showEvent(e);
  // Only the first showing may open the editor; hiding the window and showing it again must not.
  // The zero timer below lets this event finish before the modal editor starts its own loop.
  if (activada_) return;
  activada_ = true;
  // Asked to give a new customer its address at once.
  if (nuevaAlActivar_) QTimer::singleShot(0, this, [this] { AbrirEditorSede(QString()); });
}

bool frmClientesSedes::LlenarListaSedes(const QString& idCliente, const QString& seleccionar) {
  modelo_->Limpiar();
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  QList<FilaSedeCliente> filas;
  if (!AlmacenSedesCliente(*db).Listar(idCliente, filas)) return false;
  modelo_->Establecer(filas);
  // An empty code, or one no longer listed, gives -1 and leaves no row selected.
  const int fila = modelo_->FilaDe(seleccionar);
  if (fila >= 0) {
    grilla_->selectRow(fila);
    grilla_->scrollTo(modelo_->index(fila, 0));
  }
  return true;
}

QString frmClientesSedes::seleccionada(bool avisar) const {
  const QModelIndexList filas =
      grilla_->selectionModel() ? grilla_->selectionModel()->selectedRows() : QModelIndexList();
  if (filas.isEmpty()) {
    if (avisar) ServicioMensajes::MsgBox(kSinSeleccion, vb::Exclamation, windowTitle());
    return {};
  }
  return modelo_->Filas().value(filas.front().row()).idSede;
}

void frmClientesSedes::AbrirEditorSede(const QString& idSede) {
  if (cliente_.isEmpty()) return;
  local_FocoPrimerCampo();
  QString devuelta;
  {
    // The inner block destroys the editor before the list is read again, so the code it hands back
    // is copied out first. When PrepararForm fails, for instance because the branch is gone,
    // nothing is shown, but the list is still refreshed.
    frmEstadoMunParroquia editor(this);
    if (editor.PrepararForm(cliente_, idSede)) {
      editor.exec();
      devuelta = editor.ClaveDevuelta();
    }
  }
  LlenarListaSedes(cliente_, devuelta);
}

void frmClientesSedes::bAgregar_Click() {
  if (!PermitirEdicion()) return;
  AbrirEditorSede(QString());
}

void frmClientesSedes::bModificar_Click() {
  // Tested here as well as on the button, because a double click on the grid gets here without it.
  if (!PermitirEdicion()) return;
  const QString sede = seleccionada(true);
  if (!sede.isEmpty()) AbrirEditorSede(sede);
}

// Deletes the selected branch after several stops: no permission to edit, no selection, the main
// branch, and a question whose default answer is No, so that a stray Enter deletes nothing.
void frmClientesSedes::bQuitar_Click() {
  if (!PermitirEdicion()) return;
  const QString sede = seleccionada(true);
  if (sede.isEmpty()) return;
  // Blanks around the code and its case are ignored, so no spelling of the main code slips past.
  if (sede.trimmed().compare(AlmacenSedesCliente::kPrincipal, Qt::CaseInsensitive) == 0) {
    ServicioMensajes::MsgBox(QStringLiteral("No se puede eliminar la sede DEF"), vb::Exclamation, QString());
    return;
  }
  // Asked before the delete opens its transaction.
  if (ServicioMensajes::MsgBox(TextosFichas::texto(TextosFichas::kSeguroEliminar),
                               vb::YesNo | vb::Exclamation | vb::DefaultButton2, windowTitle()) != vb::Yes)
    return;
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return;
  // A failure was told by the database layer after the rollback; the list
  // is read again in every case, so it shows what is stored.
  AlmacenSedesCliente(*db).Eliminar(cliente_, sede);
  LlenarListaSedes(cliente_);
}
