/*
 * Edits an insurer: its description, the customer who is billed, and its coverage plans. The
 * description and the customer travel with the card's save through Validar and TextoGuardar, while
 * AgregarPlan and QuitarPlan write to the database as soon as they are called. Plans therefore
 * need an insurer that is already stored, and their widgets stay hidden on a new record. Cargar
 * sets nuevo_ and codigo_, on which the plan operations rely to know whose plans they touch.
 */
#include "tablas/ui/PanelAseguradoras.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "busqueda/IVentanaBusquedaTouch.h"
#include "busqueda/basBusquedaTouch.h"
#include "cambios/UsuarioActual.h"
#include "clsZelVuzazir.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "listas/ui/CombosFicha.h"
#include "listas/ui/ZelC_FuncionesControles.h"
#include "mensajes/ServicioMensajes.h"
#include "tablas/AlmacenAseguradoras.h"
#include "tablas/ui/CamposFichaTipo2.h"
#include "tablas/ui/IFichaTipo2.h"
#include "ui/BalonesEdicion.h"
#include "ui/CamposFormulario.h"
#include "ui/FiltroCampos.h"

namespace {
QString titulo() { return clsZelVuzazir().NombreProducto(); }

QPushButton* boton(QWidget* padre, const QString& nombre, const QString& texto) {
  auto* b = new QPushButton(texto, padre);
  b->setObjectName(nombre);
  b->setAutoDefault(false);
  return b;
}
}  // namespace

PanelAseguradoras::PanelAseguradoras(QWidget* parent) : PanelFichaTipo2(parent) {
  setObjectName(QStringLiteral("pbCuerpo10"));
  filtro_ = new FiltroCampos(this);
  auto* g = new QGridLayout(this);

  g->addWidget(new QLabel(QStringLiteral("Descripción:"), this), 0, 0);
  txtD10_ = new QLineEdit(this);
  txtD10_->setObjectName(QStringLiteral("txtD10"));
  g->addWidget(txtD10_, 0, 1, 1, 2);

  g->addWidget(new QLabel(QStringLiteral("Facturar a:"), this), 1, 0);
  lblCliente_ = new QLabel(this);
  lblCliente_->setObjectName(QStringLiteral("lblNombreClienteAseguradora"));
  lblCliente_->setFrameShape(QFrame::StyledPanel);
  bCliente_ = boton(this, QStringLiteral("bAbrirAseguradoraCliente"), QStringLiteral("..."));
  g->addWidget(lblCliente_, 1, 1);
  g->addWidget(bCliente_, 1, 2);

  lblPlanes_ = new QLabel(QStringLiteral("Planes de Cobertura:"), this);
  lbPlanes_ = new QListWidget(this);
  lbPlanes_->setObjectName(QStringLiteral("lbAseguradoraPlanCobertura"));
  bQuitar_ = boton(this, QStringLiteral("bAseguradoraQuitarPlan"), QStringLiteral("-"));
  g->addWidget(lblPlanes_, 2, 0, Qt::AlignTop);
  g->addWidget(lbPlanes_, 2, 1);
  g->addWidget(bQuitar_, 2, 2, Qt::AlignTop);

  lblNuevoPlan_ = new QLabel(QStringLiteral("Agregar nuevo plan:"), this);
  txtNuevoPlan_ = new QLineEdit(this);
  txtNuevoPlan_->setObjectName(QStringLiteral("txtAseguradoraNuevoPlan"));
  // The same 12 is passed to AcomodarCodigo_STD_String in AgregarPlan; change both together.
  txtNuevoPlan_->setMaxLength(12);
  bAgregar_ = boton(this, QStringLiteral("bAseguradoraAgregarPlan"), QStringLiteral("+"));
  g->addWidget(lblNuevoPlan_, 3, 0);
  g->addWidget(txtNuevoPlan_, 3, 1);
  g->addWidget(bAgregar_, 3, 2);
  g->setColumnStretch(1, 1);
  g->setRowStretch(4, 1);

  filtro_->resaltarAlEntrar(txtD10_);
  // Trims and uppercases the text on leaving the box. The flag argument is left untouched, so this
  // check does not itself hold the user in the field.
  filtro_->alValidar(txtD10_, [](QWidget* caja, bool&) {
    CamposFormulario::ponerTexto(caja, CamposFormulario::textoDe(caja).trimmed().toUpper());
  });
  filtro_->alValidar(txtNuevoPlan_, [](QWidget* caja, bool&) {
    CamposFormulario::ponerTexto(caja, CamposFormulario::textoDe(caja).trimmed().toUpper());
  });

  connect(bCliente_, &QPushButton::clicked, this, [this] { ElegirCliente(); });
  connect(bAgregar_, &QPushButton::clicked, this, [this] { AgregarPlan(); });
  // Enter in the new-plan box adds the plan, as the add button would.
  connect(txtNuevoPlan_, &QLineEdit::returnPressed, this, [this] { AgregarPlan(); });
  connect(bQuitar_, &QPushButton::clicked, this, [this] { QuitarPlan(); });
}

PanelAseguradoras::~PanelAseguradoras() = default;

ConfiguracionFichaTipo2 PanelAseguradoras::Configuracion() const {
  ConfiguracionFichaTipo2 c;
  c.Ficha = kFicha;
  c.Tabla = QStringLiteral("Aseguradoras");
  c.CampoClave = QStringLiteral("idAseguradora");
  c.TituloCadena = 26168;
  c.EtiquetaCodigo = QStringLiteral("Código Aseguradora:");
  return c;
}

// Prefers the code read by Cargar and falls back on the card's current code when the record is not
// new. An empty result means there is no insurer to hang plans on, and both cargarPlanes and
// AgregarPlan stop there.
QString PanelAseguradoras::codigoAseguradora() const {
  if (!codigo_.isEmpty()) return codigo_;
  return ficha() && !nuevo_ ? ficha()->CodigoActual() : QString();
}

void PanelAseguradoras::Cargar(clsRecordset& rs, bool nuevo) {
  nuevo_ = nuevo;
  // A new record or an empty recordset leaves the code empty, so codigoAseguradora falls through
  // to its second rule.
  codigo_ = nuevo || rs.Eof() ? QString() : rs.Texto(QStringLiteral("idAseguradora"));
  const int largo = rs.DefinedSize(QStringLiteral("Descripcion"));
  // The limit is set before the text because a line edit cuts its content to the limit in force.
  // When the column reports no size (0 or less), 32767, the line edit's own default, applies.
  txtD10_->setMaxLength(largo > 0 ? largo : 32767);
  txtD10_->setText(nuevo ? QString() : rs.Texto(QStringLiteral("Descripcion")));
  EstablecerCliente(nuevo ? QString() : rs.Texto(QStringLiteral("idCliente")));
  txtNuevoPlan_->clear();
  if (nuevo)
    lbPlanes_->clear();
  else
    cargarPlanes();
  // Runs for both cases, since the same panel may go from a new record to a stored one and back.
  mostrarPlanes(!nuevo);
}

void PanelAseguradoras::cargarPlanes() {
  // Cleared before the checks, so that a missing card or code leaves an empty list and not the
  // plans of the previous insurer.
  lbPlanes_->clear();
  if (!ficha() || codigoAseguradora().isEmpty()) return;
  CombosFicha::LlenarComboCodigo(lbPlanes_, AlmacenAseguradoras::ConsultaPlanes(ficha()->db().Sintaxis(), codigoAseguradora()),
                                 QStringLiteral("idPlan"), true, false, 0, false, false, &ficha()->db());
  // Leaves no row current, so that QuitarPlan needs a deliberate choice by the user.
  lbPlanes_->setCurrentRow(-1);
}

void PanelAseguradoras::mostrarPlanes(bool mostrar) {
  for (QWidget* w : std::initializer_list<QWidget*>{lblPlanes_, lbPlanes_, bQuitar_, lblNuevoPlan_, txtNuevoPlan_,
                                                    bAgregar_})
    w->setVisible(mostrar);
}

// Keeps the code that will be saved and shows its name. The label is for display only:
// TextoGuardar takes idCliente_, never the label's text.
void PanelAseguradoras::EstablecerCliente(const QString& idCliente) {
  idCliente_ = idCliente;
  const QString texto = ficha() ? AlmacenAseguradoras::TextoCliente(ficha()->db(), idCliente_) : QString();
  // Without the customers' names the code alone says who is billed.
  lblCliente_->setText(texto.isEmpty() && !idCliente_.isEmpty() ? idCliente_ : texto);
}

void PanelAseguradoras::ElegirCliente() {
  QString cliente, secundario;
  // A cancelled search or an empty code keeps the customer chosen before.
  if (basBusquedaTouch::BusquedaTouch(cliente, IVentanaBusquedaTouch::kClientes, this, secundario) &&
      !cliente.isEmpty())
    EstablecerCliente(cliente);
}

bool PanelAseguradoras::Validar(bool) {
  // A save from the keyboard leaves the box without its leaving check.
  CamposFormulario::ponerTexto(txtD10_, CamposFormulario::textoDe(txtD10_).trimmed().toUpper());
  if (!CamposFichaTipo2::Requerido(txtD10_, QStringLiteral("Descripción:"))) return false;
  // The customer is chosen with a button and not typed, so this is checked against the stored code
  // after the description has passed.
  if (idCliente_.isEmpty()) {
    ServicioMensajes::MsgBox(QString::fromUtf8(AlmacenAseguradoras::kFaltaCliente), vb::Exclamation, titulo());
    return false;
  }
  return true;
}

QString PanelAseguradoras::TextoGuardar(const QString& codigo, bool nuevo) {
  // An empty text stands for "nothing to save" when the panel has no card.
  if (!ficha()) return {};
  return AlmacenAseguradoras::TextoGuardar(ficha()->db().Sintaxis(), codigo, txtD10_->text(), idCliente_, nuevo);
}

void PanelAseguradoras::AgregarPlan() {
  // A plan row needs a stored insurer, so both the panel's own flag and the card's adding state
  // are checked, along with the edit permission.
  if (!ficha() || nuevo_ || ficha()->Agregar() || !ficha()->PermitirEdicion()) return;
  const QString aseguradora = codigoAseguradora();
  if (aseguradora.isEmpty()) return;
  QString plan = txtNuevoPlan_->text().trimmed().toUpper();
  // Puts the cleaned text back, so the user sees the code that is being checked.
  txtNuevoPlan_->setText(plan);
  if (plan.isEmpty()) {
    BalonesEdicion::XP_MessageBoxBalon(txtNuevoPlan_, QString::fromUtf8(kIndiquePlan), titulo(), vb::Exclamation);
    return;
  }
  // Done before the duplicate search, so that the search and the insert work on the same value of
  // plan.
  CamposFormulario::AcomodarCodigo_STD_String(plan, 12);
  if (ZelC_FuncionesControles::SeleccionarTextoCombo(lbPlanes_, plan, true, false)) {
    BalonesEdicion::XP_MessageBoxBalon(txtNuevoPlan_, QString::fromUtf8(kPlanRepetido), titulo(), vb::Exclamation);
    return;
  }
  // On failure the typed code stays in the box and the list is left alone, which lets the user try
  // again.
  if (!AlmacenAseguradoras::AgregarPlan(ficha()->db(), aseguradora, plan, UsuarioActual::nombre())) return;
  // Reads the list back from the database instead of appending the row, so it shows what is
  // stored.
  cargarPlanes();
  txtNuevoPlan_->clear();
  txtNuevoPlan_->setFocus();
  ServicioMensajes::MsgBox(QString::fromUtf8(kPlanAgregado), vb::Information, titulo());
}

void PanelAseguradoras::QuitarPlan() {
  if (!ficha() || !ficha()->PermitirEdicion()) return;
  // A list widget can have a current row that is not selected, so both are required before
  // anything is deleted.
  QListWidgetItem* elegido = lbPlanes_->currentRow() >= 0 ? lbPlanes_->currentItem() : nullptr;
  if (!elegido || !elegido->isSelected()) {
    ServicioMensajes::MsgBox(QString::fromUtf8(kSeleccionePlan), vb::Exclamation, titulo());
    return;
  }
  // The database goes first: the row leaves the list only once its plan has been removed there.
  if (!AlmacenAseguradoras::QuitarPlan(ficha()->db(), codigoAseguradora(), elegido->text())) return;
  // takeItem hands ownership to the caller, so the item must be deleted here. The pointer elegido
  // is dead after this line.
  delete lbPlanes_->takeItem(lbPlanes_->row(elegido));
  lbPlanes_->setCurrentRow(-1);
}
