/*
 * Collects plan, service code, quantity and key for a new insurer authorisation and saves it
 * through NuevasClavesAseguradora. PrepararForm must come first; from it control runs down a chain
 * in which LlenarPlanes fills the plans, LlenarCodigos the codes of the current plan, and
 * AjustarCampos shows the fields the current code needs. A change in either combo enters the same
 * chain further down. Combo entries carry their keys in two item roles, and an entry without them
 * is a prompt, not a choice. GuardarClaves validates, asks for the amount, and accepts the dialog
 * once the save succeeds.
 */
#include "clinica/ui/frmNuevaClave.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <vector>

#include "clinica/BaremosAseguradora.h"
#include "clinica/CodigosAseguradora.h"
#include "clinica/EntornoClinica.h"
#include "clinica/NuevasClavesAseguradora.h"
#include "clinica/ui/frmAseguradorasNuevoCodigoServicio.h"
#include "clsDB.h"
#include "mensajes/ServicioMensajes.h"
#include "preguntas/PreguntasDocumento.h"
#include "ui/BalonesEdicion.h"
#include "ui/CamposFormulario.h"
#include "ui/ventanas/CodeJockDrawable.h"
#include "ui/ventanas/IconosForm.h"

namespace {

// A plan stores its insurer in the first role and its plan id in the second; a service code stores
// the code and whether it requires a key. An invalid first role marks a prompt entry.
constexpr int kRolPrimero = Qt::UserRole;
constexpr int kRolSegundo = Qt::UserRole + 1;

const QString kPromptMonto = QStringLiteral("Favor introduzca el monto que cubre el baremo seleccionado");

// The Enter of the numeric keypad arrives with KeypadModifier, so that one is admitted.
// Combinations such as Ctrl+Enter are not taken as a plain Enter.
bool esEnter(const QKeyEvent* k) {
  return (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
         (k->modifiers() == Qt::NoModifier || k->modifiers() == Qt::KeypadModifier);
}

}  // namespace

// A null entorno is replaced by a default one, so later code uses entorno_ unchecked. No plan is
// loaded here; that waits for PrepararForm.
frmNuevaClave::frmNuevaClave(clsDB& db, std::shared_ptr<EntornoClinica> entorno, QWidget* parent)
    : QDialog(parent), db_(db), entorno_(entorno ? std::move(entorno) : std::make_shared<EntornoClinica>()) {
  setObjectName(QStringLiteral("frmNuevaClave"));
  setModal(true);
  setWindowTitle(QStringLiteral("Nueva clave"));
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), false);

  auto* raiz = new QVBoxLayout(this);
  auto* g = new QGridLayout;
  g->addWidget(new QLabel(QStringLiteral("Paciente:")), 0, 0);
  txtNombreCliente_ = new QLineEdit;
  txtNombreCliente_->setObjectName(QStringLiteral("txtNombreCliente"));
  txtNombreCliente_->setReadOnly(true);
  // Keeps the patient out of the tab order, so moving with Tab or Enter goes only through fields
  // that can be edited.
  txtNombreCliente_->setFocusPolicy(Qt::NoFocus);
  g->addWidget(txtNombreCliente_, 0, 1, 1, 2);

  auto* etPlan = new QLabel(QStringLiteral("Plan de Cobertura:"));
  cbPlan_ = new QComboBox;
  cbPlan_->setObjectName(QStringLiteral("cbPlan"));
  etPlan->setBuddy(cbPlan_);
  g->addWidget(etPlan, 1, 0);
  g->addWidget(cbPlan_, 1, 1, 1, 2);

  auto* etServicio = new QLabel(QStringLiteral("Código Servicio:"));
  cbServicio_ = new QComboBox;
  cbServicio_->setObjectName(QStringLiteral("cbServicio"));
  etServicio->setBuddy(cbServicio_);
  bBuscar_ = new QToolButton;
  bBuscar_->setObjectName(QStringLiteral("bBuscar"));
  bBuscar_->setText(QStringLiteral("+"));
  bBuscar_->setToolTip(QStringLiteral("Agregar nuevo Código de Servicio"));
  // The visible text is just "+", which tells a screen reader nothing.
  bBuscar_->setAccessibleName(bBuscar_->toolTip());
  CodeJockDrawable::AsignarIconoControl(bBuscar_, 101, TamanoBaseIcono16);
  g->addWidget(etServicio, 2, 0);
  g->addWidget(cbServicio_, 2, 1);
  g->addWidget(bBuscar_, 2, 2);

  lblCant_ = new QLabel(QStringLiteral("Cantidad:"));
  lblCant_->setObjectName(QStringLiteral("lblCant"));
  txtCant_ = new QLineEdit(QStringLiteral("1"));
  txtCant_->setObjectName(QStringLiteral("txtCant"));
  txtCant_->setMaxLength(2);
  txtCant_->setMaximumWidth(48);
  // Pasted text cannot bring anything but digits either.
  txtCant_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,2}")), txtCant_));
  lblCant_->setBuddy(txtCant_);
  g->addWidget(lblCant_, 3, 0);
  g->addWidget(txtCant_, 3, 1, Qt::AlignLeft);

  lblClave_ = new QLabel(QStringLiteral("Clave:"));
  lblClave_->setObjectName(QStringLiteral("lblClave"));
  txtClave_ = new QLineEdit;
  txtClave_->setObjectName(QStringLiteral("txtClave"));
  txtClave_->setMaxLength(CodigosAseguradora::kLargoClave);
  lblClave_->setBuddy(txtClave_);
  g->addWidget(lblClave_, 4, 0);
  g->addWidget(txtClave_, 4, 1, 1, 2);
  g->setColumnStretch(1, 1);
  raiz->addLayout(g);
  raiz->addStretch();

  auto* botones = new QHBoxLayout;
  bGuardar_ = new QPushButton(QStringLiteral("&Aceptar"));
  bGuardar_->setObjectName(QStringLiteral("bGuardar"));
  bCancelar_ = new QPushButton(QStringLiteral("&Cancelar"));
  bCancelar_->setObjectName(QStringLiteral("bCancelar"));
  // Push buttons in a dialog are auto-default, and Enter would press one. Here Enter is meant to
  // move between fields, which eventFilter does.
  for (QPushButton* b : {bGuardar_, bCancelar_}) b->setAutoDefault(false);
  botones->addStretch();
  botones->addWidget(bGuardar_);
  botones->addWidget(bCancelar_);
  raiz->addLayout(botones);

  connect(bGuardar_, &QPushButton::clicked, this, [this] { GuardarClaves(); });
  connect(bCancelar_, &QPushButton::clicked, this, [this] { reject(); });
  connect(bBuscar_, &QToolButton::clicked, this, [this] { bBuscar_Click(); });
  // A new plan invalidates the codes, and LlenarCodigos goes on to adjust the fields itself. The
  // fill methods block these signals while they work.
  connect(cbPlan_, &QComboBox::currentIndexChanged, this, [this](int) { LlenarCodigos(); });
  connect(cbServicio_, &QComboBox::currentIndexChanged, this, [this](int) { AjustarCampos(); });
  // Only these four fields pass through eventFilter; a new field needs adding here to get the
  // Enter behaviour.
  for (QWidget* w : std::initializer_list<QWidget*>{cbPlan_, cbServicio_, txtCant_, txtClave_})
    w->installEventFilter(this);

  // With no code yet, this hides quantity and key from the start.
  AjustarCampos();
  resize(470, 230);
}

frmNuevaClave::~frmNuevaClave() = default;

void frmNuevaClave::PrepararForm(const QString& idCliente, const QString& idPaciente, bool asignada) {
  idCliente_ = idCliente;
  idPaciente_ = idPaciente;
  // Must be set before LlenarPlanes, whose chain ends in AjustarCampos, and that reads it to
  // decide whether the key is shown.
  asignada_ = asignada;
  txtNombreCliente_->setText(idPaciente);
  LlenarPlanes();
}

// Reloads the plans and leaves the first entry current, whatever was chosen before.
void frmNuevaClave::LlenarPlanes() {
  std::vector<PlanCobertura> planes;
  BaremosAseguradora(db_).Planes(planes);
  {
    // The first item added becomes current at once, and its signal would load codes before the
    // item has its keys.
    const QSignalBlocker bloqueo(cbPlan_);
    cbPlan_->clear();
    for (const PlanCobertura& p : planes) {
      cbPlan_->addItem(p.Texto());
      cbPlan_->setItemData(cbPlan_->count() - 1, p.idAseguradora, kRolPrimero);
      cbPlan_->setItemData(cbPlan_->count() - 1, p.idPlan, kRolSegundo);
    }
    // LlevaMarcador decides from the number of plans whether a prompt goes on top. The prompt gets
    // no item data, which is how the rest of the code tells it from a plan.
    if (CodigosAseguradora::LlevaMarcador(cbPlan_->count()))
      cbPlan_->insertItem(0, QString::fromUtf8(kSeleccionarPlan));
    // Inserting the prompt above the current plan moves the current index from 0 to 1, so it is
    // set back to 0.
    cbPlan_->setCurrentIndex(0);
  }
  // The signals were blocked, so the next step of the chain is called by hand.
  LlenarCodigos();
}

// Loads the codes of the current plan. A non-empty seleccionar asks for that code to be left
// chosen.
void frmNuevaClave::LlenarCodigos(const QString& seleccionar) {
  const int i = cbPlan_->currentIndex();
  if (i < 0) return;
  const QVariant aseguradora = cbPlan_->itemData(i, kRolPrimero);
  {
    const QSignalBlocker bloqueo(cbServicio_);
    cbServicio_->clear();
    // The current entry is the prompt, so there is no plan to query and the codes show only a
    // prompt of their own.
    if (!aseguradora.isValid()) {
      cbServicio_->addItem(QString::fromUtf8(kPrimeroUnPlan));
      cbServicio_->setCurrentIndex(0);
    } else {
      const PlanCobertura plan{aseguradora.toString(), cbPlan_->itemData(i, kRolSegundo).toString()};
      std::vector<CodigoBaremoPlan> codigos;
      BaremosAseguradora(db_).Codigos(plan, codigos);
      for (const CodigoBaremoPlan& c : codigos) {
        cbServicio_->addItem(c.Texto());
        cbServicio_->setItemData(cbServicio_->count() - 1, c.Codigo, kRolPrimero);
        cbServicio_->setItemData(cbServicio_->count() - 1, c.RequiereClave, kRolSegundo);
      }
      if (CodigosAseguradora::LlevaMarcador(cbServicio_->count()))
        cbServicio_->insertItem(0, QString::fromUtf8(kSeleccionarCodigo));
      // Entry 0 is the fallback, both when no code is asked for and when the one asked for is not
      // in the list. It is the prompt if one was inserted, otherwise the first code.
      int elegido = 0;
      if (!seleccionar.isEmpty()) {
        // Searches after the prompt has been inserted, so the index found is the final one.
        for (int k = 0; k < cbServicio_->count(); ++k) {
          const QVariant c = cbServicio_->itemData(k, kRolPrimero);
          if (c.isValid() && c.toString() == seleccionar) {
            elegido = k;
            break;
          }
        }
      }
      cbServicio_->setCurrentIndex(elegido);
    }
  }
  // Needed because the blocked combo did not announce its new entry.
  AjustarCampos();
}

// Decides which fields apply to the current code. If it requires a key, the quantity is hidden;
// the key field shows for any real code when asignada_ is set. So an assigned authorisation with a
// code that needs no key shows both, and a requested one with a code that needs it shows neither.
void frmNuevaClave::AjustarCampos() {
  // Goes back to 1 on every change of code, so a quantity typed for another code is not carried
  // over.
  txtCant_->setText(QStringLiteral("1"));
  const int i = cbServicio_->currentIndex();
  const QVariant codigo = i >= 0 ? cbServicio_->itemData(i, kRolPrimero) : QVariant();
  bool conCantidad = false, conClave = false;
  if (codigo.isValid()) {
    conCantidad = !cbServicio_->itemData(i, kRolSegundo).toBool();
    conClave = asignada_;
  }
  lblCant_->setVisible(conCantidad);
  txtCant_->setVisible(conCantidad);
  lblClave_->setVisible(conClave);
  txtClave_->setVisible(conClave);
}

// Rebuilds the plan from the item data. The warning appears only for a prompt entry and only if
// avisar is set; an empty combo returns nullopt without a message.
std::optional<PlanCobertura> frmNuevaClave::PlanSeleccionado(bool avisar) {
  const int i = cbPlan_->currentIndex();
  if (i < 0) return std::nullopt;
  const QVariant aseguradora = cbPlan_->itemData(i, kRolPrimero);
  if (!aseguradora.isValid()) {
    if (avisar)
      ServicioMensajes::MsgBox(QStringLiteral("Favor seleccione primero un plan de cobertura"), vb::Exclamation,
                               entorno_->NombreProducto());
    return std::nullopt;
  }
  return PlanCobertura{aseguradora.toString(), cbPlan_->itemData(i, kRolSegundo).toString()};
}

// Same rules as PlanSeleccionado. Only the code and its key requirement are filled in, since the
// item keeps nothing else but its text.
std::optional<CodigoBaremoPlan> frmNuevaClave::CodigoSeleccionado(bool avisar) {
  const int i = cbServicio_->currentIndex();
  if (i < 0) return std::nullopt;
  const QVariant codigo = cbServicio_->itemData(i, kRolPrimero);
  if (!codigo.isValid()) {
    if (avisar)
      ServicioMensajes::MsgBox(QStringLiteral("Favor seleccione primero un código de servicio"), vb::Exclamation,
                               entorno_->NombreProducto());
    return std::nullopt;
  }
  CodigoBaremoPlan c;
  c.Codigo = codigo.toString();
  c.RequiereClave = cbServicio_->itemData(i, kRolSegundo).toBool();
  return c;
}

void frmNuevaClave::normalizarClave() {
  const QString c = CodigosAseguradora::NormalizarClave(txtClave_->text());
  // Writing the text back resets the cursor and the undo history, so it is done only when
  // normalising changed something.
  if (c != txtClave_->text()) txtClave_->setText(c);
}

// The balloon takes the text before the title, the reverse of this method and of the avisoCampo
// hook.
void frmNuevaClave::aviso(QWidget* campo, const QString& titulo, const QString& texto) {
  if (avisoCampo) {
    avisoCampo(campo, titulo, texto);
    return;
  }
  BalonesEdicion::XP_MessageBoxBalon(campo, texto, titulo, vb::Exclamation);
}

// Runs the checks from cheap to costly, and each failed one returns with the dialog still open and
// its fields as they were, apart from the normalised key.
void frmNuevaClave::GuardarClaves() {
  const std::optional<PlanCobertura> plan = PlanSeleccionado(true);
  if (!plan) return;
  const std::optional<CodigoBaremoPlan> codigo = CodigoSeleccionado(true);
  if (!codigo) return;
  // The field normalises itself on losing the focus, which need not have happened yet when the
  // save is triggered.
  normalizarClave();
  // For a requested authorisation the key field is hidden, so its content is ignored and an empty
  // key is used.
  const QString clave = asignada_ ? txtClave_->text() : QString();
  // The key is checked before the amount is asked: a save that stops here
  // changes nothing. A requested authorisation takes its key when it is
  // assigned.
  if (!NuevasClavesAseguradora::ClaveSuficiente(asignada_, codigo->RequiereClave, clave)) {
    aviso(txtClave_, windowTitle(), QStringLiteral("Este código de servicio requiere una clave"));
    return;
  }
  // The current amount is offered as the starting value. Without one the save ends here, with no
  // message from this method.
  const std::optional<Monto> actual = BaremosAseguradora(db_).MontoActual(*plan, codigo->Codigo);
  if (!actual) return;
  Monto monto;
  // Both ways report acceptance as the result and leave the amount in monto.
  const bool aceptado =
      pedirMonto ? pedirMonto(kPromptMonto, *actual, monto) : [&] {
        bool porcentaje = false, total = false;
        return PreguntasDocumento().PedirMonto(monto, *actual, kPromptMonto, porcentaje, total, true, false, false);
      }();
  // An amount of zero or less is treated like a cancelled question: nothing is saved and the
  // dialog stays open.
  if (!aceptado || monto <= Monto()) return;

  SolicitudClaves s;
  s.idCliente = idCliente_;
  s.idPaciente = idPaciente_;
  s.plan = *plan;
  s.codigo = codigo->Codigo;
  s.asignada = asignada_;
  s.usuario = entorno_->Usuario();
  s.monto = monto;
  s.clave = clave;
  // Tests isHidden and not isVisible, because the latter is also false while the window itself is
  // not shown. A hidden quantity is passed as an empty text, leaving the value to Cantidad.
  s.cantidad = NuevasClavesAseguradora::Cantidad(txtCant_->isHidden() ? QString() : txtCant_->text(), clave);
  std::vector<qint32> creadas;
  const NuevasClavesAseguradora::Resultado r = NuevasClavesAseguradora(db_).Crear(s, codigo->RequiereClave, creadas);
  switch (r) {
    case NuevasClavesAseguradora::Resultado::Hecho:
      // One save can create several authorisations; the last id is kept, or 0 if none was
      // returned.
      ultimaClave_ = creadas.empty() ? 0 : creadas.back();
      ServicioMensajes::MsgBox(QStringLiteral("Cambios guardados con éxito"), vb::Information,
                               entorno_->NombreProducto());
      accept();
      return;
    // The code was in the combo but is no longer in the plan, so the list is reloaded for the user
    // to choose again.
    case NuevasClavesAseguradora::Resultado::SinCodigo:
      ServicioMensajes::MsgBox(
          QStringLiteral("El código de servicio seleccionado ya no está en el baremo del plan; no se guardó nada"),
          vb::Exclamation, entorno_->NombreProducto());
      LlenarCodigos();
      return;
    // Crear applies the key rule as well, and its refusal gets the same balloon as the check
    // above.
    case NuevasClavesAseguradora::Resultado::FaltaClave:
      aviso(txtClave_, windowTitle(), QStringLiteral("Este código de servicio requiere una clave"));
      return;
    // The only case that leaves the switch without returning, to reach the error message after it.
    case NuevasClavesAseguradora::Resultado::Fallido:
      break;
  }
  ServicioMensajes::MsgBox(QStringLiteral("No se pudieron guardar las autorizaciones; no se guardó ninguna.\n") +
                               db_.UltimoError().text(),
                           vb::Critical, QStringLiteral("Error"));
}

// Lets the user add a code to the chosen plan, then reloads the codes with the new one selected. A
// plan is required because the code is added to it.
void frmNuevaClave::bBuscar_Click() {
  const std::optional<PlanCobertura> plan = PlanSeleccionado(true);
  if (!plan) return;
  QString agregado;
  if (agregarCodigo) {
    agregado = agregarCodigo(*plan);
  } else {
    frmAseguradorasNuevoCodigoServicio f(db_, entorno_, this);
    f.PrepararForm(plan->idAseguradora, plan->idPlan);
    f.exec();
    // Has to be read while the local dialog still exists.
    agregado = f.BaremoAgregado();
  }
  // Runs even if nothing was added; an empty result then puts the combo back on its first entry.
  LlenarCodigos(agregado);
}

bool frmNuevaClave::eventFilter(QObject* o, QEvent* e) {
  if (o == txtClave_ && e->type() == QEvent::FocusIn) {
    // The filter sees the event before the field does, and the field's own focus or mouse handling
    // could undo a selection made now. The zero timer waits until that is over, and having the
    // field as context cancels it if the field is destroyed.
    QTimer::singleShot(0, txtClave_, [this] { txtClave_->selectAll(); });
  } else if (o == txtClave_ && e->type() == QEvent::FocusOut) {
    normalizarClave();
  } else if (e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    // Enter acts like Tab. Returning true keeps the key from reaching the field or the dialog.
    if (esEnter(k)) {
      if (o == txtClave_) normalizarClave();
      focusNextChild();
      return true;
    }
    if (o == txtCant_) {
      // Digits, the back-space and the keys that move; anything else beeps.
      const QString t = k->text();
      // Keys without text, such as the arrows, and Ctrl or Alt combinations go through; what a
      // paste brings is left to the validator.
      const bool mueve = t.isEmpty() || k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Tab ||
                         k->key() == Qt::Key_Backtab || k->key() == Qt::Key_Delete ||
                         (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
      // isDigit also accepts digits of other scripts, such as the Arabic-Indic three (U+0663), so
      // the limit of 128 narrows it to 0 to 9.
      if (!mueve && !(t.size() == 1 && t.at(0).isDigit() && t.at(0).unicode() < 128)) {
        CamposFormulario::pitar();
        return true;
      }
    }
  }
  return QDialog::eventFilter(o, e);
}
