/*
 * Shares a required quantity among numbered rows and closes as accepted only when the shares add
 * up. One of the two Local_PrepararForm calls must come first: it fills seleccion_, sets the title
 * and rebuilds the grid. After that the row buttons change seleccion_ and then repaint the row's
 * quantity and the status line from it, so the labels are only a view of that object. Rows count
 * from 1 in seleccion_ and from 0 in the widget lists, the grid and the object names.
 */
#include "compuestos/ui/frmOpcionMultipleCompuesto.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "mensajes/ServicioMensajes.h"

frmOpcionMultipleCompuesto::frmOpcionMultipleCompuesto(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmOpcionMultipleCompuesto"));
  setWindowTitle(QStringLiteral("Favor seleccione"));
  setModal(true);
  auto* raiz = new QVBoxLayout(this);
  auto* cabecera = new QHBoxLayout;
  auto* cant = new QLabel(QStringLiteral("Cant"));
  cant->setObjectName(QStringLiteral("lbl_0"));
  titulo_ = new QLabel(QString::fromUtf8("Opción"));
  titulo_->setObjectName(QStringLiteral("lbl_16"));
  cabecera->addWidget(cant);
  cabecera->addWidget(titulo_, 1);
  raiz->addLayout(cabecera);
  // A long group scrolls; the rows stack downward from the first.
  auto* area = new QScrollArea;
  area->setWidgetResizable(true);
  auto* contenido = new QWidget;
  filas_ = new QGridLayout(contenido);
  filas_->setAlignment(Qt::AlignTop);
  area->setWidget(contenido);
  raiz->addWidget(area, 1);
  estado_ = new QLabel(QStringLiteral("Total selección:"));
  estado_->setObjectName(QStringLiteral("Label1"));
  raiz->addWidget(estado_);
  auto* botones = new QHBoxLayout;
  aceptar_ = new QPushButton(QStringLiteral("&Aceptar"));
  aceptar_->setObjectName(QStringLiteral("Command1"));
  cancelar_ = new QPushButton(QStringLiteral("&Cancelar"));
  cancelar_->setObjectName(QStringLiteral("Command2"));
  botones->addStretch();
  botones->addWidget(aceptar_);
  botones->addWidget(cancelar_);
  raiz->addLayout(botones);
  connect(aceptar_, &QPushButton::clicked, this, &frmOpcionMultipleCompuesto::aceptarSeleccion);
  connect(cancelar_, &QPushButton::clicked, this, &QDialog::reject);
  resize(420, 360);
}

// Title and grid are refreshed whatever Cargar returns, so the window matches what seleccion_
// holds now; the result only tells the caller whether to show it.
bool frmOpcionMultipleCompuesto::Local_PrepararForm(clsDB& db, const QString& grupo, qint32 requerido) {
  const bool r = seleccion_.Cargar(db, grupo, requerido);
  titulo_->setText(grupo);
  construirFilas();
  return r;
}

bool frmOpcionMultipleCompuesto::Local_PrepararForm(const QString& grupo, qint32 requerido,
                                                    const QList<SeleccionMultiple::Renglon>& filas) {
  seleccion_.Establecer(grupo, requerido, filas);
  titulo_->setText(grupo);
  construirFilas();
  return seleccion_.NumeroRenglones() > 0;
}

// Deleting the old widgets also takes them out of filas_, because a layout drops a widget that is
// destroyed, and their connections go with them. The lists must be cleared in the same step or the
// accessors would hand out dangling pointers.
void frmOpcionMultipleCompuesto::construirFilas() {
  for (auto* lista : {&descripciones_, &cantidades_}) {
    qDeleteAll(*lista);
    lista->clear();
  }
  for (auto* lista : {&unos_, &modificar_, &ceros_}) {
    qDeleteAll(*lista);
    lista->clear();
  }
  for (qint32 n = 1; n <= seleccion_.NumeroRenglones(); ++n) {
    auto* c = new QLabel;
    c->setObjectName(QStringLiteral("lCant_%1").arg(n - 1));
    c->setMinimumWidth(40);
    auto* d = new QLabel(seleccion_.renglon(n).TextoBoton);
    d->setObjectName(QStringLiteral("lDesc_%1").arg(n - 1));
    auto* uno = new QPushButton(QStringLiteral("1"));
    auto* mod = new QPushButton(QStringLiteral("..."));
    auto* cero = new QPushButton(QStringLiteral("0"));
    for (QPushButton* b : {uno, mod, cero}) {
      // Push buttons in a QDialog are auto-default. Turning that off keeps Enter from pressing a
      // focused row button and changing a quantity.
      b->setAutoDefault(false);
      b->setFixedWidth(40);
    }
    const int f = n - 1;
    filas_->addWidget(c, f, 0);
    filas_->addWidget(d, f, 1);
    filas_->addWidget(uno, f, 2);
    filas_->addWidget(mod, f, 3);
    filas_->addWidget(cero, f, 4);
    filas_->setColumnStretch(1, 1);
    // The row number is captured by value, so a button stays tied to its own row once the loop has
    // moved on.
    connect(uno, &QPushButton::clicked, this, [this, n] {
      seleccion_.PonerUno(n);
      mostrarCantidad(n);
      refrescarEstado();
    });
    connect(cero, &QPushButton::clicked, this, [this, n] {
      seleccion_.PonerCero(n);
      mostrarCantidad(n);
      refrescarEstado();
    });
    connect(mod, &QPushButton::clicked, this, [this, n] { pedirCantidad(n); });
    cantidades_ << c;
    descripciones_ << d;
    unos_ << uno;
    modificar_ << mod;
    ceros_ << cero;
  }
  refrescarEstado();
}

// Zero is shown as a blank so that rows with a share stand out: 0 gives an empty label, 3 gives
// "3".
void frmOpcionMultipleCompuesto::mostrarCantidad(qint32 n) {
  const qint32 c = seleccion_.renglon(n).Cantidad;
  cantidades_[n - 1]->setText(c == 0 ? QString() : QString::number(c));
}

void frmOpcionMultipleCompuesto::refrescarEstado() {
  estado_->setText(seleccion_.TextoEstado());
  QPalette p = estado_->palette();
  switch (seleccion_.EstadoSeleccion()) {
    // The normal colour has to be set explicitly here, since the label's palette may still carry
    // the red or blue of an earlier state.
    case SeleccionMultiple::Estado::Listo: p.setColor(QPalette::WindowText, palette().color(QPalette::ButtonText)); break;
    case SeleccionMultiple::Estado::Excede: p.setColor(QPalette::WindowText, QColor(255, 0, 0)); break;
    case SeleccionMultiple::Estado::Faltan: p.setColor(QPalette::WindowText, QColor(0, 0, 255)); break;
  }
  estado_->setPalette(p);
}

void frmOpcionMultipleCompuesto::pedirCantidad(qint32 n) {
  // The box opens with what is still missing: if Faltante gives 2, pressing accept at once assigns
  // 2 to this row. The same variable brings the typed text back.
  QString valor = QString::number(seleccion_.Faltante());
  if (ServicioMensajes::actual().InputBox(
          QStringLiteral("Favor seleccione cantidad de: ") + seleccion_.renglon(n).TextoBoton, windowTitle(), valor)) {
    bool ok = false;
    const qint32 v = valor.trimmed().toInt(&ok);
    // Text that is not a whole number leaves the row as it was: " 4 " is taken as 4, while "2.5"
    // or an empty text is ignored, just like a cancelled box.
    if (ok) {
      seleccion_.Poner(n, v);
      mostrarCantidad(n);
    }
  }
  refrescarEstado();
}

void frmOpcionMultipleCompuesto::aceptarSeleccion() {
  refrescarEstado();
  if (seleccion_.Completa()) {
    // Set before accept(), so that code reacting to the close already finds the flag. An
    // incomplete selection leaves the window open with its quantities.
    SeAcepto = true;
    accept();
    return;
  }
  ServicioMensajes::MsgBox(seleccion_.TextoIncompleta(), vb::Exclamation, QCoreApplication::applicationName());
}
