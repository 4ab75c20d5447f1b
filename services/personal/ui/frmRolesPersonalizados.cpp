/*
 * Shows the service roles of one person and writes each addition or removal to the store at once,
 * so there is no record to save at the end. Local_LlenarForm finds the person, keeps the code in
 * cargada_ and has CargarRolesPersona fill the list, which in turn calls LlenarRolesDisponibles
 * for the roles still on offer. The add and remove handlers work on cargada_, not on the code box,
 * and reload from the store afterwards instead of editing the list by hand. Hiding the fields
 * clears cargada_, so a person must be loaded again before rows can change.
 */
#include "personal/ui/frmRolesPersonalizados.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "RegistroServicios.h"
#include "ServiciosFichas.h"
#include "clsDB.h"
#include "diseno/ui/MemoriaVentana.h"
#include "fichas/ui/CajaCodigo.h"
#include "formato/FormatoValores.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "personal/AlmacenRolesPersonal.h"
#include "reportes/ListadoReport.h"
#include "ui/ventanas/IconosForm.h"

namespace {

// The key belongs to the Personal table, so the code box picks a person although the rows edited
// are roles. The right asked for is this card's own (26102), not that of the staff card.
FichaEstandar::Definicion definicionFicha() {
  FichaEstandar::Definicion d;
  d.Ficha = frmRolesPersonalizados::kFichaPersonal;  // the look-up is the staff's
  d.Permiso = frmRolesPersonalizados::kPermiso;
  d.Tabla = QStringLiteral("Personal");
  d.CampoClave = QStringLiteral("idPersonal");
  d.LongitudCodigo = 12;
  d.PreguntarAgregar = false;
  return d;
}

// An amount with no value gives empty text, while a stored zero is written out with the currency
// mask; the list thus tells "not set" from "zero".
QString dinero(const std::optional<Monto>& m) {
  return m ? FormatoValores::formatear(*m, ListadoReport::Ajustes().sDefaultMascaraMoneda) : QString();
}

// What an amount box holds, in the program's way of writing numbers; an
// empty or unreadable box counts as zero.
Monto leido(const QLineEdit* caja) {
  const QString t = caja->text().trimmed();
  if (t.isEmpty()) return Monto();
  // The reading by Monto::leer wins; that of leerInvariante counts when the first gives none, and
  // zero when both fail.
  return Monto::leer(t).value_or(Monto::leerInvariante(t).value_or(Monto()));
}

}  // namespace

frmRolesPersonalizados::frmRolesPersonalizados(QWidget* parent) : FichaEstandar(definicionFicha(), parent) {
  setObjectName(QStringLiteral("frmRolesPersonalizados"));
  setWindowTitle(QStringLiteral("Parámetros Individuales de Comisiones por Servicios"));
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), false);
  // The caption was already made by the base class, so it is found through its buddy, the code
  // box, and renamed.
  for (QLabel* l : findChildren<QLabel*>())
    if (l->buddy() == cmbCodigo()) l->setText(QStringLiteral("Código del Servidor:"));

  auto* raiz = new QVBoxLayout(marcoCampos());
  auto* filaNombre = new QHBoxLayout;
  descripcion_ = new QLineEdit;
  descripcion_->setObjectName(QStringLiteral("txtDescripcion"));
  descripcion_->setReadOnly(true);
  filaNombre->addWidget(new QLabel(QStringLiteral("Nombre:")));
  filaNombre->addWidget(descripcion_, 1);
  raiz->addLayout(filaNombre);

  panel_ = new QGroupBox;
  panel_->setObjectName(QStringLiteral("pbNuevo"));
  auto* entrada = new QHBoxLayout(panel_);
  // Puts a caption above its widget, with an optional button beside it. The columns share the
  // width equally; the add button goes in later with stretch 0 and keeps its own width.
  auto columna = [&](const QString& titulo, QWidget* w, QWidget* extra = nullptr) {
    auto* v = new QVBoxLayout;
    v->addWidget(new QLabel(titulo));
    auto* h = new QHBoxLayout;
    h->addWidget(w, 1);
    if (extra) h->addWidget(extra);
    v->addLayout(h);
    entrada->addLayout(v, 1);
  };
  rol_ = new QComboBox;
  rol_->setObjectName(QStringLiteral("cmbRol"));
  abrirRol_ = new QPushButton(QStringLiteral("..."));
  abrirRol_->setObjectName(QStringLiteral("bAbrirRol"));
  abrirRol_->setToolTip(QStringLiteral("Roles de servicio"));
  abrirRol_->setAutoDefault(false);
  abrirRol_->setFixedWidth(abrirRol_->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 16);
  participacion_ = new QComboBox;
  participacion_->setObjectName(QStringLiteral("cmbParticipacion"));
  // The order must agree with kMontoFijo and kPorcentaje, which Local_LlenarForm and bNuevo_Click
  // use as indexes of this combo.
  participacion_->addItems({QStringLiteral("Monto Fijo"), QStringLiteral("Porcentaje")});
  monto_ = new QLineEdit(QStringLiteral("0"));
  monto_->setObjectName(QStringLiteral("txtMonto"));
  monto_->setAlignment(Qt::AlignRight);
  deducir_ = new QLineEdit(QStringLiteral("0"));
  deducir_->setObjectName(QStringLiteral("txtDeducirTDC"));
  deducir_->setAlignment(Qt::AlignRight);
  nuevo_ = new QPushButton(QStringLiteral("Agregar"));
  nuevo_->setObjectName(QStringLiteral("bNuevo"));
  // Enter in an amount box already runs bNuevo_Click through returnPressed; an auto-default button
  // in a dialog could answer the same key a second time.
  nuevo_->setAutoDefault(false);
  columna(QStringLiteral("SELECCIONAR ROL"), rol_, abrirRol_);
  columna(QStringLiteral("PARTICIPACION"), participacion_);
  columna(QStringLiteral("MONTO"), monto_);
  columna(QStringLiteral("DEDUCIR TDC"), deducir_);
  entrada->addWidget(nuevo_, 0, Qt::AlignBottom);
  raiz->addWidget(panel_);
  connect(nuevo_, &QPushButton::clicked, this, [this] { bNuevo_Click(); });
  connect(abrirRol_, &QPushButton::clicked, this, [this] { bAbrirRol_Click(); });
  // Enter in the amount boxes adds the row.
  connect(monto_, &QLineEdit::returnPressed, this, [this] { bNuevo_Click(); });
  connect(deducir_, &QLineEdit::returnPressed, this, [this] { bNuevo_Click(); });

  lista_ = new QTreeWidget;
  lista_->setObjectName(QStringLiteral("lvRoles"));
  lista_->setRootIsDecorated(false);
  lista_->setColumnCount(5);
  lista_->setHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("Monto Fijo"),
                           QStringLiteral("Porcentaje"), QStringLiteral("Deducir TDC")});
  // The default widths, in twips at 15 a pixel.
  const double anchos[] = {1319.244, 3508.725, 1365.165, 1170.142, 1170.142};
  // The cast drops the fraction: 1319.244 / 15 is 87.9, which gives a column of 87 pixels.
  for (int i = 0; i < 5; ++i) lista_->setColumnWidth(i, static_cast<int>(anchos[i] / 15));
  // With automatic sorting off, rows stay in the order they are added, so a reload goes back to
  // the store's order until a header is clicked again.
  lista_->setSortingEnabled(false);
  // A header click sorts by that column; the order stays ascending.
  lista_->header()->setSectionsClickable(true);
  connect(lista_->header(), &QHeaderView::sectionClicked, this,
          [this](int c) { lista_->sortItems(c, Qt::AscendingOrder); });
  raiz->addWidget(lista_, 1);
  total_ = new QLabel;
  total_->setObjectName(QStringLiteral("lblTotal"));
  raiz->addWidget(total_);

  elim_ = new QPushButton(QStringLiteral("&Eliminar"), this);
  elim_->setObjectName(QStringLiteral("bElim"));
  elim_->setAutoDefault(false);
  botonera()->insertWidget(0, elim_);
  connect(elim_, &QPushButton::clicked, this, [this] { bElim_Click(); });

  resize(760, 480);
  MemoriaVentana::Instalar(this);
  // Comes last, once the widgets exist, so the card starts with its entry fields hidden and no
  // person loaded.
  local_MostrarCampos(false);
}

void frmRolesPersonalizados::cmbCodigo_Validate(bool& Cancel) {
  CajaCodigo::CampoCodigoValidateExistente(*this, Cancel);
}

bool frmRolesPersonalizados::LlenarCodigo() {
  clsDB* db = Core::BaseDatosAplicacion();
  QStringList codigos;
  if (!db || !AlmacenRolesPersonal(*db).Codigos(codigos)) return false;
  return MostrarCodigos(codigos);
}

// A failed read goes through AvisarLecturaFallida, while a code that does not exist just returns
// false. LlenarCampos governs the name alone; the roles are loaded either way.
bool frmRolesPersonalizados::Local_LlenarForm(ArgumentosLlenarForm& a) {
  a.ErrorAlAbrir = false;
  participacion_->setCurrentIndex(AlmacenRolesPersonal::kMontoFijo);
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return AvisarLecturaFallida(a, true);
  bool existe = false;
  QString nombre;
  const QString codigo = a.id.trimmed();
  if (!AlmacenRolesPersonal(*db).Nombre(codigo, existe, nombre)) return AvisarLecturaFallida(a, true);
  if (!existe) return false;
  if (a.LlenarCampos) descripcion_->setText(nombre);
  // Must come before local_MostrarCampos, which keeps the remove button disabled while Agregar()
  // is true.
  Agregar(false);
  // From here on every row goes to this person.
  cargada_ = codigo;
  // If the roles cannot be read the fields are not shown, and bNuevo_Click then refuses to add
  // through its CampoMostrar check.
  const bool lleno = CargarRolesPersona(codigo);
  if (lleno) local_MostrarCampos(true);
  return lleno;
}

bool frmRolesPersonalizados::CargarRolesPersona(const QString& idPersonal) {
  total_->clear();
  // The selected key is copied before the list is cleared, because clear() deletes the items and
  // would leave this pointer dangling. The row with the same key is selected again below, if it is
  // still there.
  const QTreeWidgetItem* actual = lista_->currentItem();
  const QString recordada = actual ? actual->data(0, Qt::UserRole).toString() : QString();
  lista_->clear();
  rol_->clear();
  clsDB* db = Core::BaseDatosAplicacion();
  QList<RolPersonal> roles;
  bool ok = db && AlmacenRolesPersonal(*db).Roles(idPersonal, roles);
  if (ok) {
    for (const RolPersonal& r : roles) {
      auto* item = new QTreeWidgetItem(lista_);
      // The key is the role code behind an underscore, "_R1" for "R1"; bElim_Click strips that
      // first character. It is never empty, so an empty remembered key means that nothing was
      // selected.
      item->setData(0, Qt::UserRole, QStringLiteral("_") + r.idRol);
      item->setText(cCodigo, r.idRol);
      item->setText(cDescripcion, r.Descripcion);
      item->setText(cMontoFijo, QStringLiteral(" ") + dinero(r.MontoFijo));
      item->setText(cPorcentaje, QStringLiteral(" ") + dinero(r.Porcentaje));
      item->setText(cDeducirTDC, QStringLiteral(" ") + dinero(r.DeducirTDC));
      for (int c = cMontoFijo; c <= cDeducirTDC; ++c) item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
      if (!recordada.isEmpty() && item->data(0, Qt::UserRole).toString() == recordada) lista_->setCurrentItem(item);
    }
    // Its result is not looked at: when the free roles cannot be read the combo stays empty, but
    // the person's list still counts as loaded.
    LlenarRolesDisponibles(idPersonal);
  } else {
    // Drops whatever a failed read may have left, so the total below says 0 like the empty list.
    roles.clear();
  }
  total_->setText(QStringLiteral("Total Items: ") + QString::number(roles.size()));
  monto_->setText(QStringLiteral("0"));
  deducir_->setText(QStringLiteral("0"));
  return ok;
}

// False means the read failed. A person with no roles left to add gives true, with an empty combo
// and no selection.
bool frmRolesPersonalizados::LlenarRolesDisponibles(const QString& idPersonal) {
  rol_->clear();
  clsDB* db = Core::BaseDatosAplicacion();
  QStringList roles;
  if (!db || !AlmacenRolesPersonal(*db).Disponibles(idPersonal, roles)) return false;
  rol_->addItems(roles);
  rol_->setCurrentIndex(roles.isEmpty() ? -1 : 0);
  return true;
}

void frmRolesPersonalizados::local_MostrarCampos(bool mostrar) {
  // The base runs first so that what it does to the save and delete buttons is undone here.
  FichaEstandar::local_MostrarCampos(mostrar);
  const bool editar = PermitirEdicion();
  if (descripcion_) descripcion_->setReadOnly(true);
  if (bGuardar()) bGuardar()->hide();
  if (bEliminar()) bEliminar()->hide();
  // Without the edit right the entry panel is never shown.
  if (panel_) {
    panel_->setVisible(mostrar && editar);
    panel_->setEnabled(editar);
  }
  if (nuevo_) {
    nuevo_->setVisible(mostrar && editar);
    nuevo_->setEnabled(editar);
  }
  if (abrirRol_) abrirRol_->setEnabled(mostrar && editar);
  if (elim_) {
    elim_->setVisible(mostrar);
    // Removing has its own right, so a user who may not edit but may delete still gets this button
    // enabled.
    elim_->setEnabled(PermitirEliminar() && !Agregar());
  }
  // An empty cargada_ is what stops bNuevo_Click and bElim_Click from writing for a person no
  // longer shown.
  if (!mostrar) cargada_.clear();
  Core::BloquearCombo(cmbCodigo(), mostrar);
}

// Goes to the list if it has rows, else to the add button. isVisible() is false while the window
// itself is hidden, so in that case the focus stays where it was.
void frmRolesPersonalizados::local_FocoPrimerCampo() {
  if (!CampoMostrar()) return;
  if (lista_->topLevelItemCount() > 0)
    lista_->setFocus(Qt::OtherFocusReason);
  else if (nuevo_->isVisible() && nuevo_->isEnabled())
    nuevo_->setFocus(Qt::OtherFocusReason);
}

void frmRolesPersonalizados::bNuevo_Click() {
  // The rights are tested again because Enter in an amount box arrives here without passing
  // through the button.
  if (!PermitirEdicion() || !CampoMostrar() || cargada_.isEmpty()) return;
  const QString titulo = QApplication::applicationName();
  if (rol_->currentText().trimmed().isEmpty()) {
    ServicioMensajes::MsgBox(QStringLiteral("Favor seleccione un rol disponible"), vb::Exclamation, titulo);
    return;
  }
  // Any index other than the percentage one, -1 for no selection included, counts as a fixed
  // amount.
  const qint32 modo = participacion_->currentIndex() == AlmacenRolesPersonal::kPorcentaje
                          ? AlmacenRolesPersonal::kPorcentaje
                          : AlmacenRolesPersonal::kMontoFijo;
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return;
  const auto r = AlmacenRolesPersonal(*db).Agregar(cargada_, rol_->currentText().trimmed(), modo, leido(monto_),
                                                   leido(deducir_));
  switch (r) {
    case AlmacenRolesPersonal::Resultado::Hecho:
      // Rereads the list and the free roles, and sets both amount boxes back to 0 for the next
      // entry.
      CargarRolesPersona(cargada_);
      break;
    // No reload here: it would wipe the role and amounts the user is about to correct.
    case AlmacenRolesPersonal::Resultado::MontoNoPositivo:
      ServicioMensajes::MsgBox(QStringLiteral("Favor especifique un monto mayor que cero"), vb::Exclamation,
                               QStringLiteral("Error de validación"));
      monto_->setFocus(Qt::OtherFocusReason);
      monto_->selectAll();
      break;
    case AlmacenRolesPersonal::Resultado::SinRol:
      ServicioMensajes::MsgBox(QStringLiteral("Favor seleccione un rol disponible"), vb::Exclamation, titulo);
      break;
    case AlmacenRolesPersonal::Resultado::NoAgregado:
      ServicioMensajes::MsgBox(QStringLiteral("No se pudo agregar el rol: ya está asignado a esta persona o ya no "
                                              "existe"),
                               vb::Exclamation, titulo);
      // The lists on screen no longer match the store, so they are read again.
      CargarRolesPersona(cargada_);
      break;
    default:
      break;
  }
}

void frmRolesPersonalizados::bElim_Click() {
  if (!PermitirEliminar()) {
    ServicioMensajes::MsgBox(QStringLiteral("No se permite eliminar"), vb::Exclamation, windowTitle());
    return;
  }
  const QTreeWidgetItem* item = lista_->currentItem();
  if (!item || cargada_.isEmpty()) {
    ServicioMensajes::MsgBox(QStringLiteral("Seleccione primero un elemento de la lista"), vb::Exclamation,
                             windowTitle());
    return;
  }
  // Copied out before the question is asked; nothing after it touches the item, and the reload
  // deletes it.
  const QString rol = item->data(0, Qt::UserRole).toString().mid(1);
  // The second button is the default, so pressing Enter without reading does not delete.
  if (ServicioMensajes::MsgBox(QStringLiteral("¿Seguro desea eliminar este elemento?"),
                               vb::YesNo | vb::Exclamation | vb::DefaultButton2, windowTitle()) != vb::Yes)
    return;
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return;
  // Any answer but Fallido reloads, so the list is refreshed even when the store reports something
  // other than Hecho.
  if (AlmacenRolesPersonal(*db).Quitar(cargada_, rol) != AlmacenRolesPersonal::Resultado::Fallido)
    CargarRolesPersona(cargada_);
}

// Opens the roles card (64) at the role now chosen, or with an empty key when there is none.
// Afterwards the combo alone is refilled: the typed amounts stay, but the choice returns to the
// first free role.
void frmRolesPersonalizados::bAbrirRol_Click() {
  if (!CampoMostrar() || !PermitirEdicion()) return;
  rol_->setFocus(Qt::OtherFocusReason);
  PeticionFicha p;
  p.numero = kFichaRoles;
  p.clave = rol_->currentText();
  p.padre = this;
  Servicio<ServiciosFichas>()->AbrirFichaPorNumero(p);
  // New roles can be chosen at once.
  LlenarRolesDisponibles(cargada_);
}
