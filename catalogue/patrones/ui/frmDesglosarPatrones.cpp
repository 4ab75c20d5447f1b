/*
 * Shows a pattern's cells as a grid of number boxes and lets the user spread a quantity over them.
 * The constructor builds the whole grid once; PrepararForm then sets the row count, captions and
 * required total, so it has to run before cells are loaded or read. Typed text reaches the value
 * array only through each box's validation callback, and the sum, the label and the saved cells
 * all come from that array, not from the boxes. Accepting compares the sum with the required total
 * unless the quantity may change.
 */
#include "patrones/ui/frmDesglosarPatrones.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <limits>

#include "mensajes/ServicioMensajes.h"
#include "patrones/Patrones.h"
#include "texto/TablaCadenas.h"
#include "ui/CamposFormulario.h"
#include "ui/FiltroCampos.h"
#include "ui/VistaPreviaTeclas.h"
#include "ui/ventanas/IconosForm.h"

namespace {
QString cadena(int id) { return TablaCadenas::zelVuzazir().texto(id); }
}  // namespace

frmDesglosarPatrones::frmDesglosarPatrones(clsDB& db, QWidget* parent) : QDialog(parent), db_(db) {
  setObjectName(QStringLiteral("frmDesglosarPatrones"));
  setModal(true);
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), true);
  setWindowTitle(cadena(26019));
  filtro_ = new FiltroCampos(this);

  auto* raiz = new QVBoxLayout(this);
  lblTituloPatron_ = new QLabel(this);
  lblTituloPatron_->setObjectName(QStringLiteral("lblTituloPatron"));
  lblTituloCantidad_ = new QLabel(this);
  lblTituloCantidad_->setObjectName(QStringLiteral("lblTituloCantidad"));
  raiz->addWidget(lblTituloPatron_);
  raiz->addWidget(lblTituloCantidad_);

  // Three cells to a row, numbered across: 1 2 3, 4 5 6, …
  auto* rejilla = new QGridLayout;
  QWidget* anterior = nullptr;
  for (int n = 1; n <= DatosPatron::kCeldas; ++n) {
    auto* titulo = new QLabel(this);
    titulo->setObjectName(QStringLiteral("lblTitulo_%1").arg(n));
    titulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* caja = new QLineEdit(QStringLiteral("0"), this);
    caja->setObjectName(QStringLiteral("txtCantidad_%1").arg(n));
    // Integer division: 61 pixels.
    caja->setFixedWidth(915 / 15);
    // A caption and its box take two grid columns. Cell 5 gives row 1 and column 2 for the
    // caption, so its box sits in column 3.
    const int fila = (n - 1) / 3, columna = ((n - 1) % 3) * 2;
    rejilla->addWidget(titulo, fila, columna);
    rejilla->addWidget(caja, fila, columna + 1);
    titulos_[size_t(n - 1)] = titulo;
    cajas_[size_t(n - 1)] = caja;
    filtro_->numero(caja, QVariant(), QVariant(), false);
    filtro_->resaltarAlEntrar(caja);
    // Text that is not a 32-bit whole number, an empty box included, cancels the validation and
    // leaves the stored value as it was.
    filtro_->alValidar(caja, [this, n](QWidget* c, bool& cancelar) {
      bool ok = false;
      const qint32 v = static_cast<QLineEdit*>(c)->text().trimmed().toInt(&ok);
      if (!ok) {
        cancelar = true;
        return;
      }
      valores_[size_t(n - 1)] = v;
      refrescarCantidad();
    });
    // Box and caption share this filter; eventFilter finds the cell again through celdaDe.
    caja->installEventFilter(this);
    titulo->installEventFilter(this);
    if (anterior) setTabOrder(anterior, caja);
    anterior = caja;
  }
  raiz->addLayout(rejilla);

  lblEstado_ = new QLabel(this);
  lblEstado_->setObjectName(QStringLiteral("lblEstado"));
  raiz->addWidget(lblEstado_);
  auto* botones = new QHBoxLayout;
  bAceptar_ = new QPushButton(cadena(101), this);
  bAceptar_->setObjectName(QStringLiteral("bAceptar"));
  // With auto-default off on both buttons, QDialog does not choose either as the one Enter
  // presses, which leaves Enter free for moving between cells.
  bAceptar_->setAutoDefault(false);
  bCancelar_ = new QPushButton(cadena(102), this);
  bCancelar_->setObjectName(QStringLiteral("bCancelar"));
  bCancelar_->setAutoDefault(false);
  // Cancel leaves without validating the box it came from.
  bCancelar_->setProperty("CausesValidation", false);
  botones->addStretch();
  botones->addWidget(bAceptar_);
  botones->addWidget(bCancelar_);
  raiz->addLayout(botones);
  setTabOrder(anterior, bAceptar_);
  setTabOrder(bAceptar_, bCancelar_);
  connect(bAceptar_, &QPushButton::clicked, this, &frmDesglosarPatrones::aceptar);
  connect(bCancelar_, &QPushButton::clicked, this, &frmDesglosarPatrones::reject);

  new VistaPreviaTeclas(this, [this](QKeyEvent* k) {
    // Only the asterisk of the numeric keypad accepts. It is reported as handled even while the
    // button is disabled.
    if (k->key() == Qt::Key_Asterisk && (k->modifiers() & Qt::KeypadModifier)) {
      if (bAceptar_->isEnabled()) {
        bAceptar_->setFocus();
        aceptar();
      }
      return true;
    }
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      const int n = celdaDe(focusWidget());
      if (n > 0) {
        // Enter moves on only when the cell's value passes validation, but counts as handled
        // either way.
        if (filtro_->validar(cajas_[size_t(n - 1)])) focusNextChild();
        return true;
      }
    }
    return false;
  });
}

frmDesglosarPatrones::~frmDesglosarPatrones() = default;

// Cells count from 1, so 0 means the object is neither a box nor a caption, as with a button or no
// focus at all.
int frmDesglosarPatrones::celdaDe(QObject* o) const {
  for (int n = 1; n <= DatosPatron::kCeldas; ++n)
    if (o == cajas_[size_t(n - 1)] || o == titulos_[size_t(n - 1)]) return n;
  return 0;
}

// Without a master row the result is False and captions, values and required total keep their
// former state; only the enabling by range below still runs.
bool frmDesglosarPatrones::PrepararForm(const QString& idPatron, qint32 total, qint32 desde, qint32 hasta) {
  Patrones::Maestro m;
  const bool hay = Patrones(db_).LeerMaestro(idPatron, m) == 1;
  if (hay) {
    requerida_ = total;
    lblTituloPatron_->clear();
    lblTituloCantidad_->clear();
    for (int n = 1; n <= DatosPatron::kCeldas; ++n) {
      titulos_[size_t(n - 1)]->clear();
      titulos_[size_t(n - 1)]->hide();
      cajas_[size_t(n - 1)]->setText(QStringLiteral("0"));
      cajas_[size_t(n - 1)]->hide();
    }
    valores_.fill(0);
    renglones_ = m.renglones;
    for (int n = 1; n <= renglones_; ++n) {
      // The colon is added even to an empty caption; eventFilter relies on it when it cuts the
      // last character off.
      titulos_[size_t(n - 1)]->setText(m.titulos.value(n - 1) + QLatin1Char(':'));
      titulos_[size_t(n - 1)]->show();
      cajas_[size_t(n - 1)]->show();
    }
    lblTituloCantidad_->setText(cadena(36689) + QString::number(total) + QStringLiteral(". "));
    lblTituloPatron_->setText(cadena(36690) + m.descripcion);
    titulo_ = m.titulo;
    // Kept as the fixed start of the label, so that refrescarCantidad can rewrite the running sum
    // behind it without piling up text.
    prefijo_ = lblTituloCantidad_->text();
    // The hidden cells take no room: the window fits the cells shown.
    adjustSize();
  }
  for (int n = 1; n <= DatosPatron::kCeldas; ++n) {
    const bool dentro = n >= desde && n <= hasta;
    cajas_[size_t(n - 1)]->setEnabled(dentro);
    titulos_[size_t(n - 1)]->setEnabled(dentro);
  }
  return hay;
}

// Call it after PrepararForm, which fills the prefix again. Permitting the change drops the
// required total from the label and lifts the comparison in aceptar.
void frmDesglosarPatrones::PermitirCambioCantidad(bool permitir) {
  cambiaCantidad_ = permitir;
  if (permitir) {
    prefijo_.clear();
    refrescarCantidad();
  }
}

void frmDesglosarPatrones::CargarDatosPatron(const DatosPatron::Celdas& celdas) {
  for (int n = 1; n <= renglones_; ++n) {
    // Setting a box's text from code does not go through the validation callback, so the array is
    // filled here as well.
    valores_[size_t(n - 1)] = celdas[size_t(n - 1)];
    cajas_[size_t(n - 1)]->setText(QString::number(celdas[size_t(n - 1)]));
  }
  // A cell outside the item's range that already holds a quantity stays
  // editable, so that it can be taken back to 0.
  for (int n = 1; n <= renglones_; ++n)
    if (valores_[size_t(n - 1)] != 0) cajas_[size_t(n - 1)]->setEnabled(true);
  refrescarCantidad();
}

void frmDesglosarPatrones::PermitirValoresNegativos(bool permitir) {
  negativos_ = permitir;
  for (QLineEdit* c : cajas_) filtro_->numero(c, QVariant(), QVariant(), permitir);
}

// Cells past the pattern's row count are not written and keep what the caller had in them.
void frmDesglosarPatrones::GuardarDatosPatron(DatosPatron::Celdas& celdas) const {
  for (int n = 1; n <= renglones_; ++n) celdas[size_t(n - 1)] = valores_[size_t(n - 1)];
}

// Adds in 64 bits and then holds the result to the 32-bit range: two cells of 2,000,000,000 give
// 2,147,483,647 instead of wrapping to a negative number.
qint32 frmDesglosarPatrones::suma() const {
  qint64 s = 0;
  for (int n = 1; n <= renglones_; ++n) s += valores_[size_t(n - 1)];
  return qint32(qBound(qint64(std::numeric_limits<qint32>::min()), s, qint64(std::numeric_limits<qint32>::max())));
}

qint32 frmDesglosarPatrones::CantidadIngresada() {
  refrescarCantidad();
  return suma();
}

void frmDesglosarPatrones::refrescarCantidad() {
  lblTituloCantidad_->setText(prefijo_ + cadena(36691) + QString::number(suma()) + QLatin1Char('.'));
}

// Turns a 0 into a 1 and leaves any other number alone. The explicit validation is what carries
// the new text into the value array and the label.
void frmDesglosarPatrones::unaPieza(int n) {
  QLineEdit* c = cajas_[size_t(n - 1)];
  if (!c->isEnabled() || c->isReadOnly()) return;
  if (c->text() == QStringLiteral("0")) c->setText(QStringLiteral("1"));
  filtro_->validar(c);
}

// With a required total of 12 and cells adding up to 11, the message shows both numbers and the
// dialog stays open with its values.
void frmDesglosarPatrones::aceptar() {
  const qint32 s = suma();
  if (s == requerida_ || cambiaCantidad_) {
    accept();
    return;
  }
  ServicioMensajes::MsgBox(cadena(36686) + QStringLiteral("\r\n") + cadena(36687) + QString::number(s) +
                               QStringLiteral("\r\n") + cadena(36688) + QString::number(requerida_),
                           vb::Exclamation, windowTitle());
}

// Escape and the close box also end here through QDialog, so callers can tell a cancel by the flag
// once exec returns.
void frmDesglosarPatrones::reject() {
  seCancelo_ = true;
  QDialog::reject();
}

bool frmDesglosarPatrones::eventFilter(QObject* o, QEvent* e) {
  const int n = celdaDe(o);
  if (n > 0) {
    const bool esCaja = o == cajas_[size_t(n - 1)];
    if (esCaja && e->type() == QEvent::FocusIn) {
      QString t = titulos_[size_t(n - 1)]->text();
      // Cuts the colon that PrepararForm put behind the caption.
      t.chop(1);
      lblEstado_->setText(cadena(36692) + titulo_ + QLatin1Char(' ') + t);
    } else if (esCaja && e->type() == QEvent::FocusOut) {
      lblEstado_->clear();
    } else if ((esCaja && e->type() == QEvent::MouseButtonDblClick) ||
               (!esCaja && e->type() == QEvent::MouseButtonRelease)) {
      // A double click in the box or a single click on its caption puts one piece in the cell. The
      // event still goes on to the base class.
      unaPieza(n);
    }
  }
  return QDialog::eventFilter(o, e);
}

// Here the quantity follows the cells: the full range is open, no total is enforced, and the
// record's quantity becomes the sum. The record is written only after the cancel check.
bool frmDesglosarPatrones::PedirCeldasLinea(clsDB& db, DatosPatron& patron, QWidget* parent) {
  frmDesglosarPatrones d(db, parent);
  if (!d.PrepararForm(patron.idPatron, patron.Cantidad, 1, DatosPatron::kCeldas)) return false;
  d.PermitirCambioCantidad(true);
  d.CargarDatosPatron(patron.C);
  d.exec();
  if (d.SeCancelo()) return false;
  d.GuardarDatosPatron(patron.C);
  patron.Cantidad = d.CantidadIngresada();
  return true;
}
