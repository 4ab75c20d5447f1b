#include "dialogos/ui/frmLista.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "listas/ui/ZelC_FuncionesControles.h"
#include "ui/BalonesEdicion.h"
#include "ui/FiltroCampos.h"
#include "ui/ventanas/CodeJockDrawable.h"
#include "ui/ventanas/IconosForm.h"

const QString frmLista::kTitulo = QStringLiteral("Definir Lista");
const QString frmLista::kDebeColocarValor = QStringLiteral("Debe colocar un valor en este campo");

namespace {
QPushButton* boton(const QString& texto, const char* nombre, QWidget* padre) {
  auto* b = new QPushButton(texto, padre);
  b->setObjectName(QString::fromLatin1(nombre));
  // Enter belongs to the entry box: no button takes it.
  b->setAutoDefault(false);
  b->setDefault(false);
  return b;
}
}  // namespace

frmLista::frmLista(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmLista"));
  setModal(true);
  setWindowTitle(kTitulo);
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), true);

  auto* label3 = new QLabel(QStringLiteral("Detalles de la falla:"), this);
  label3->setObjectName(QStringLiteral("Label3"));
  tDescripcionFalla_ = new QLineEdit(this);
  tDescripcionFalla_->setObjectName(QStringLiteral("tDescripcionFalla"));
  auto* label1 = new QLabel(QStringLiteral("Validar como:"), this);
  label1->setObjectName(QStringLiteral("Label1"));
  const char* opciones[] = {"No Validar", "ESN / IMEI", "ESN / IMEI Asiáticos"};
  for (int i = 0; i < 3; ++i) {
    opValidar_[i] = new QRadioButton(QString::fromUtf8(opciones[i]), this);
    opValidar_[i]->setObjectName(QStringLiteral("opValidar_%1").arg(i));
  }
  opValidar_[1]->setChecked(true);
  auto* label2 = new QLabel(QStringLiteral("Agregar Elemento:"), this);
  label2->setObjectName(QStringLiteral("Label2"));
  cmbNuevoSerial_ = new QLineEdit(this);
  cmbNuevoSerial_->setObjectName(QStringLiteral("cmbNuevoSerial"));
  lElementos_ = new QLabel(QStringLiteral("Elementos:"), this);
  lElementos_->setObjectName(QStringLiteral("lElementos"));
  liSerial_ = new QListWidget(this);
  liSerial_->setObjectName(QStringLiteral("liSerial"));
  bEliminarSerial_ = boton(QString(), "bEliminarSerial", this);
  CodeJockDrawable::AsignarIconoControl(bEliminarSerial_, kIconoEliminar, TamanoBaseIcono16);
  bAceptar_ = boton(QStringLiteral("&Aceptar"), "bAceptar", this);
  bCancelar_ = boton(QStringLiteral("&Cancelar"), "bCancelar", this);
  bCancelar_->setProperty("CausesValidation", false);

  auto* validar = new QHBoxLayout;
  validar->addWidget(label1);
  for (QRadioButton* o : opValidar_) validar->addWidget(o);
  validar->addStretch(1);
  auto* lista = new QHBoxLayout;
  lista->addWidget(liSerial_, 1);
  auto* quitar = new QVBoxLayout;
  quitar->addWidget(bEliminarSerial_);
  quitar->addStretch(1);
  lista->addLayout(quitar);
  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  botones->addWidget(bAceptar_);
  botones->addWidget(bCancelar_);
  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(label3);
  raiz->addWidget(tDescripcionFalla_);
  raiz->addLayout(validar);
  raiz->addWidget(label2);
  raiz->addWidget(cmbNuevoSerial_);
  raiz->addWidget(lElementos_);
  raiz->addLayout(lista, 1);
  raiz->addLayout(botones);
  resize(420, 360);

  auto* filtro = new FiltroCampos(this);
  filtro->resaltarAlEntrar(tDescripcionFalla_);
  filtro->resaltarAlEntrar(cmbNuevoSerial_);
  filtro->alValidar(tDescripcionFalla_, [this](QWidget*, bool&) { normalizarDescripcion(); });
  cmbNuevoSerial_->installEventFilter(this);

  connect(bEliminarSerial_, &QPushButton::clicked, this, &frmLista::bEliminarSerial_Click);
  connect(bAceptar_, &QPushButton::clicked, this, &frmLista::bAceptar_Click);
  connect(bCancelar_, &QPushButton::clicked, this, &frmLista::bCancelar_Click);
}

QRadioButton* frmLista::opValidar(int indice) const {
  return (indice >= 0 && indice < 3) ? opValidar_[indice] : nullptr;
}

ElementosLista::Validacion frmLista::Validacion() const {
  if (opValidar_[0]->isChecked()) return ElementosLista::Validacion::NoValidar;
  if (opValidar_[1]->isChecked()) return ElementosLista::Validacion::ESNIMEI;
  return ElementosLista::Validacion::ESNIMEIAsiaticos;
}

void frmLista::AgregarElemento() {
  const QString texto = cmbNuevoSerial_->text();
  cmbNuevoSerial_->clear();
  if (texto.trimmed().isEmpty()) return;
  const QString elemento = ElementosLista::Normalizar(texto, Validacion(), reglas_);
  if (elemento.isEmpty()) return;
  // Listed once: a repeated element selects the one already there.
  ZelC_FuncionesControles::SeleccionarTextoCombo(liSerial_, elemento, true, true);
  mostrarCantidad();
}

void frmLista::bEliminarSerial_Click() {
  const int fila = liSerial_->currentRow();
  if (fila < 0 || !liSerial_->currentItem() || !liSerial_->currentItem()->isSelected()) return;
  delete liSerial_->takeItem(fila);
  if (liSerial_->count() > 0) liSerial_->setCurrentRow(qMin(fila, liSerial_->count() - 1));
  mostrarCantidad();
}

void frmLista::mostrarCantidad() {
  lElementos_->setText(QStringLiteral("Elementos (") + QString::number(liSerial_->count()) + QStringLiteral("):"));
}

void frmLista::normalizarDescripcion() {
  const QString d = ElementosLista::NormalizarDescripcion(tDescripcionFalla_->text());
  if (d != tDescripcionFalla_->text()) tDescripcionFalla_->setText(d);
}

void frmLista::bAceptar_Click() {
  normalizarDescripcion();
  if (descripcionRequerida_ && tDescripcionFalla_->text().isEmpty()) {
    BalonesEdicion::XP_MessageBoxBalon(tDescripcionFalla_, kDebeColocarValor, QString(), 48, true);
    if (tDescripcionFalla_->isVisible()) tDescripcionFalla_->setFocus();
    return;
  }
  seAcepto_ = true;
  accept();
}

void frmLista::bCancelar_Click() {
  seAcepto_ = false;
  QDialog::reject();
}

void frmLista::reject() { bCancelar_Click(); }

QString frmLista::Resultado() const {
  QStringList elementos;
  for (int i = 0; i < liSerial_->count(); ++i) elementos << liSerial_->item(i)->text();
  return ElementosLista::Resultado(tDescripcionFalla_->text(), elementos);
}

bool frmLista::eventFilter(QObject* o, QEvent* e) {
  if (o == cmbNuevoSerial_) {
    if (e->type() == QEvent::KeyPress) {
      const auto* k = static_cast<QKeyEvent*>(e);
      if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Tab ||
          (k->key() == Qt::Key_J && k->modifiers() & Qt::ControlModifier)) {
        AgregarElemento();
        return true;
      }
    } else if (e->type() == QEvent::FocusOut) {
      AgregarElemento();
    }
  }
  return QDialog::eventFilter(o, e);
}
