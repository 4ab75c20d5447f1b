/*
 * Lets the user define a new state for the dental chart, a name plus a colour, and stores it. The
 * combo mixes the colours of the catalogue with proposed ones that are not in it yet; these carry
 * their name in an extra role so that saving can pass it on. Accepting runs ValidarDatos on the
 * input first and then NuevoEstadoOdontograma::Agregar, which can still refuse. The window closes
 * as accepted just when the state was added; any failure is shown and leaves the input in place.
 */
#include "clinica/ui/frmOdontoDiagramaNuevoConcepto.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "clinica/EntornoClinica.h"
#include "clinica/NuevoEstadoOdontograma.h"
#include "clinica/ui/DelegadoMuestraColor.h"
#include "colores/MarcadoColores.h"
#include "clsDB.h"
#include "colores/ui/clsSelectorColores.h"
#include "mensajes/ServicioMensajes.h"
#include "ui/BalonesEdicion.h"
#include "ui/DesconexionVentana.h"
#include "ui/ventanas/CodeJockDrawable.h"
#include "ui/ventanas/IconosForm.h"

namespace {

constexpr qint32 kImagenAbrirColor = 101;
// The name of a proposed colour the catalogue does not hold yet.
constexpr int kRolColorNuevo = Qt::UserRole + 2;

}  // namespace

// A null environment is replaced by a default one, so entorno_ can be used without a check. The
// colour selector works on the same database as the rest of the window.
frmOdontoDiagramaNuevoConcepto::frmOdontoDiagramaNuevoConcepto(clsDB& db, std::shared_ptr<EntornoClinica> entorno,
                                                               QWidget* parent)
    : QDialog(parent),
      db_(db),
      entorno_(entorno ? std::move(entorno) : std::make_shared<EntornoClinica>()),
      selector_(std::make_unique<clsSelectorColores>(db)) {
  setObjectName(QStringLiteral("frmOdontoDiagramaNuevoConcepto"));
  setModal(true);
  setWindowTitle(QStringLiteral("Establecer nuevo estado"));
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), true);

  auto* raiz = new QVBoxLayout(this);
  auto* explicacion = new QLabel(QStringLiteral(
      "Favor defina un nuevo estado para y asigne un color al mismo (ejemplo: Cariado, Erosionado, etc)"));
  explicacion->setObjectName(QStringLiteral("lblExplicacion"));
  explicacion->setWordWrap(true);
  raiz->addWidget(explicacion);

  auto* g = new QGridLayout;
  auto* etNombre = new QLabel(QStringLiteral("Nuevo estado:"));
  nombre_ = new QLineEdit;
  nombre_->setObjectName(QStringLiteral("txtNuevoEstado"));
  nombre_->setMaxLength(NuevoEstadoOdontograma::kLargoNombre);
  nombre_->setStatusTip(QStringLiteral("Nombre del nuevo estado (ejemplo: Cariado)"));
  etNombre->setBuddy(nombre_);
  g->addWidget(etNombre, 0, 0);
  g->addWidget(nombre_, 0, 1, 1, 2);
  auto* etColor = new QLabel(QStringLiteral("Color:"));
  color_ = new QComboBox;
  color_->setObjectName(QStringLiteral("cmbColor"));
  // setItemDelegate does not take ownership, so the combo is made the delegate's parent and
  // deletes it.
  color_->setItemDelegate(new DelegadoMuestraColor(color_));
  color_->setMinimumWidth(220);
  etColor->setBuddy(color_);
  abrirColor_ = new QToolButton;
  abrirColor_->setObjectName(QStringLiteral("bAbrirColor"));
  abrirColor_->setText(QStringLiteral("..."));
  abrirColor_->setToolTip(QStringLiteral("Agregar o modificar un color"));
  CodeJockDrawable::AsignarIconoControl(abrirColor_, kImagenAbrirColor, TamanoBaseIcono16);
  g->addWidget(etColor, 1, 0);
  g->addWidget(color_, 1, 1);
  g->addWidget(abrirColor_, 1, 2);
  g->setColumnStretch(1, 1);
  raiz->addLayout(g);

  auto* botones = new QHBoxLayout;
  aceptar_ = new QPushButton(QStringLiteral("&Aceptar"));
  aceptar_->setObjectName(QStringLiteral("bAceptar"));
  cancelar_ = new QPushButton(QStringLiteral("&Cancelar"));
  cancelar_->setObjectName(QStringLiteral("bCancelar"));
  // Keeps QDialog from treating a focused button as the default one; Enter in the two fields is
  // handled by eventFilter.
  for (QPushButton* b : {aceptar_, cancelar_}) b->setAutoDefault(false);
  botones->addStretch();
  botones->addWidget(aceptar_);
  botones->addWidget(cancelar_);
  raiz->addLayout(botones);

  setTabOrder(nombre_, color_);
  setTabOrder(color_, abrirColor_);
  setTabOrder(abrirColor_, aceptar_);
  setTabOrder(aceptar_, cancelar_);

  nombre_->installEventFilter(this);
  color_->installEventFilter(this);
  connect(aceptar_, &QPushButton::clicked, this, [this] { bAceptar_Click(); });
  connect(cancelar_, &QPushButton::clicked, this, &QDialog::reject);
  connect(abrirColor_, &QToolButton::clicked, this, [this] { bAbrirColor_Click(); });
  connect(nombre_, &QLineEdit::editingFinished, this, [this] { AcomodarNombre(); });

  // The catalogue goes in first, because the proposals are added by comparing them with what the
  // list already holds.
  selector_->LlenarComboBox(color_, true, false);
  AgregarColoresPropuestos();
  nombre_->setFocus(Qt::OtherFocusReason);
}

// Runs while the child widgets and selector_ still exist, since both are destroyed after this
// body.
frmOdontoDiagramaNuevoConcepto::~frmOdontoDiagramaNuevoConcepto() { DesconexionVentana::Desconectar(this); }

// Adds the proposed colours missing from the list and makes sure a usable one is selected where
// possible. Running it again adds no duplicates, so it serves both the first fill and the return
// from the colour editor.
void frmOdontoDiagramaNuevoConcepto::AgregarColoresPropuestos() {
  for (const auto& [clave, nombre] : NuevoEstadoOdontograma::ColoresPropuestos()) {
    bool hay = false;
    for (int i = 0; i < color_->count() && !hay; ++i)
      hay = color_->itemData(i).toString().compare(clave, Qt::CaseInsensitive) == 0;
    if (hay) continue;
    // The key goes into the default role, where currentData() reads it. The name in kRolColorNuevo
    // exists just on entries added here; for a catalogue colour the role reads back as an empty
    // string.
    color_->addItem(nombre, clave);
    color_->setItemData(color_->count() - 1, MarcadoColores::TextoColor(clave, nombre), clsSelectorColores::kRolMarcado);
    color_->setItemData(color_->count() - 1, nombre, kRolColorNuevo);
  }
  // White (the only colour of a fresh catalogue) is the chart's own: the
  // list starts on the first colour a state may take.
  const QString actual = color_->currentIndex() >= 0 ? color_->currentData().toString() : QString();
  // A selection that is not reserved stays, even if it is no valid colour; ValidarDatos deals with
  // that later. If no entry qualifies below, the selection is left as it was.
  if (color_->currentIndex() >= 0 && !NuevoEstadoOdontograma::ColorVedado(actual)) return;
  for (int i = 0; i < color_->count(); ++i) {
    const QString c = color_->itemData(i).toString();
    if (NuevoEstadoOdontograma::ColorValido(c) && !NuevoEstadoOdontograma::ColorVedado(c)) {
      color_->setCurrentIndex(i);
      return;
    }
  }
}

void frmOdontoDiagramaNuevoConcepto::AcomodarNombre() {
  const QString n = NuevoEstadoOdontograma::NombreEstado(nombre_->text());
  // Setting the text moves the cursor to the end and clears the undo history, so an already tidy
  // name is not touched.
  if (n != nombre_->text()) nombre_->setText(n);
}

bool frmOdontoDiagramaNuevoConcepto::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == nombre_ && evento->type() == QEvent::FocusIn) {
    // The whole name is selected on entering, after the click that placed
    // the cursor.
    QTimer::singleShot(0, nombre_, [n = nombre_] { n->selectAll(); });
  } else if (evento->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(evento);
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    // Enter walks from the name to the colour and on to its button. The key is consumed, so the
    // box does not process it itself and the name is tidied here.
    if (objeto == nombre_ && enter) {
      AcomodarNombre();
      color_->setFocus(Qt::TabFocusReason);
      return true;
    }
    if (objeto == color_ && enter) {
      abrirColor_->setFocus(Qt::TabFocusReason);
      return true;
    }
    // The space bar opens the colour editor instead of the drop-down list.
    if (objeto == color_ && k->key() == Qt::Key_Space && k->modifiers() == Qt::NoModifier) {
      bAbrirColor_Click();
      return true;
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

void frmOdontoDiagramaNuevoConcepto::bAbrirColor_Click() {
  // After the editor the list offers "(No Aplica)" too; it is refused on
  // Aceptar.
  const QString antes = color_->currentData().toString();
  const int cuantos = color_->count();
  selector_->BotonModificarColor(this, color_, true);
  const QString elegido = color_->currentIndex() >= 0 ? color_->currentData().toString() : QString();
  // The editor may change the list, the selection or both. Going from 5 entries to 6 counts as a
  // change even if the same colour is still selected.
  const bool cambio = color_->count() != cuantos || elegido != antes;
  AgregarColoresPropuestos();
  // elegido was read before the proposals were added back, because that step can move the
  // selection to another colour; this restores what the user left in the editor.
  if (cambio) selector_->EstablecerColor(elegido, color_);
}

// Checks the input without touching the database object. The name is tidied first, so the text
// checked is the text that will be stored.
bool frmOdontoDiagramaNuevoConcepto::ValidarDatos() {
  AcomodarNombre();
  const QString codigo = color_->currentIndex() >= 0 ? color_->currentData().toString() : QString();
  const auto r = NuevoEstadoOdontograma::Validar(nombre_->text(), codigo);
  using R = NuevoEstadoOdontograma::Resultado;
  // Agregado stands for "valid" here; nothing has been added at this point.
  if (r == R::Agregado) return true;
  const QString texto = NuevoEstadoOdontograma::Mensaje(r, nombre_->text());
  // A missing name is flagged with a balloon on its box. The other problems use a message box,
  // after which the focus goes to the name if it is too long and to the colour otherwise.
  if (r == R::NombreVacio) {
    nombre_->setFocus(Qt::OtherFocusReason);
    BalonesEdicion::XP_MessageBoxBalon(nombre_, texto, QStringLiteral("Se requiere un valor"), vb::Exclamation);
    return false;
  }
  ServicioMensajes::MsgBox(texto, vb::Exclamation, entorno_->NombreProducto());
  if (r == R::NombreLargo)
    nombre_->setFocus(Qt::OtherFocusReason);
  else
    color_->setFocus(Qt::OtherFocusReason);
  return false;
}

void frmOdontoDiagramaNuevoConcepto::bAceptar_Click() {
  if (!ValidarDatos()) return;
  NuevoEstadoOdontograma estado(db_);
  const QString codigo = color_->currentData().toString();
  // The third argument is the name of a proposed colour, or empty when the colour came from the
  // catalogue.
  const auto r = estado.Agregar(nombre_->text(), codigo, color_->currentData(kRolColorNuevo).toString());
  using R = NuevoEstadoOdontograma::Resultado;
  if (r != R::Agregado) {
    QString texto = NuevoEstadoOdontograma::Mensaje(r, nombre_->text());
    // The database detail is appended for that one result, and just when there is any.
    if (r == R::ErrorBase && !estado.Error().isEmpty()) texto += QStringLiteral(":\n\n") + estado.Error();
    ServicioMensajes::MsgBox(texto, vb::Exclamation, entorno_->NombreProducto());
    nombre_->setFocus(Qt::OtherFocusReason);
    return;
  }
  agregado_ = true;
  ServicioMensajes::MsgBox(QStringLiteral("Nuevo estado agregado con éxito, favor vuelva a realizar la selección"),
                           vb::Information, entorno_->NombreProducto());
  accept();
}
