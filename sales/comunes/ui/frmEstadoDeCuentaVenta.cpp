/*
 * Previews a sale's items and total and records how the user wants them printed. The constructor
 * does all the work: it copies each row of the statement into the list as text, shows the total
 * and wires three buttons that store a result and close. Nothing is printed here; the caller runs
 * the dialog and then reads Resultado. The statement is read only during construction and no
 * reference to it is kept.
 */
#include "comunes/ui/frmEstadoDeCuentaVenta.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "campos/AjustesCampos.h"
#include "comunes/EstadoCuentaVenta.h"
#include "comunes/IVentanasVenta.h"
#include "diseno/ui/MemoriaVentana.h"
#include "formato/FormatoValores.h"
#include "ui/ventanas/IconosForm.h"

frmEstadoDeCuentaVenta::frmEstadoDeCuentaVenta(const EstadoCuentaVenta& estado, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmEstadoDeCuentaVenta"));
  setProperty("Tag", QStringLiteral("frmEstadoDeCuentaVenta"));
  setWindowTitle(QStringLiteral("Previsualización Estado de Cuenta"));
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), false);
  // The rows' totals and the grand total share this mask, so both read alike.
  const QString mascara = AjustesCampos::regionales().sDefaultMascaraMoneda;

  auto* aviso = new QLabel(
      QStringLiteral("Este es el resumen de los artículos vendidos, haga clic en imprimir para continuar:"), this);
  aviso->setObjectName(QStringLiteral("Label1"));
  aviso->setWordWrap(true);

  lista_ = new QTreeWidget(this);
  lista_->setObjectName(QStringLiteral("lv"));
  lista_->setProperty("Tag", QStringLiteral("lvEstadoCuentaVenta"));
  lista_->setRootIsDecorated(false);
  lista_->setUniformRowHeights(true);
  lista_->setSelectionBehavior(QAbstractItemView::SelectRows);
  lista_->setHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("Cantidad"),
                           QStringLiteral("Unidad"), QStringLiteral("Total")});
  // Aligns the headings only; each row sets its own alignment below to match.
  for (int c : {kCantidad, kTotal}) lista_->headerItem()->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
  // A minimum width of 0 lets the unit column be fully closed, as the widths given at the end ask.
  lista_->header()->setMinimumSectionSize(0);
  int n = 0;
  for (const EstadoCuentaVenta::Fila& f : estado.Filas) {
    // Building the item with the list as parent appends it and hands its ownership to the list, so
    // the rows keep the order of Filas.
    auto* fila = new QTreeWidgetItem(lista_);
    // The rows' keys are "_" and their position, from 1.
    fila->setData(kCodigo, Qt::UserRole, QStringLiteral("_") + QString::number(++n));
    fila->setText(kCodigo, f.idItem);
    fila->setText(kDescripcion, f.Descripcion);
    // The quantity as stored, decimals and all: no mask.
    fila->setText(kCantidad, f.Cantidad.aTextoLocal());
    fila->setText(kUnidad, f.idUnidad);
    fila->setText(kTotal, FormatoValores::formatear(f.Total, mascara));
    for (int c : {kCantidad, kTotal}) fila->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
  }

  // The grand total comes from the statement itself and is not summed from the rows shown.
  total_ = new QLabel(FormatoValores::formatear(estado.Total, mascara), this);
  total_->setObjectName(QStringLiteral("lbl1"));
  total_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QFont grande = total_->font();
  grande.setPointSizeF(32.25);
  grande.setBold(true);
  total_->setFont(grande);
  // A label does not paint its own background by default; without this the black set below would
  // not show and the green figures would lie on the dialog's colour.
  total_->setAutoFillBackground(true);
  QPalette colores = total_->palette();
  colores.setColor(QPalette::Window, Qt::black);
  colores.setColor(QPalette::WindowText, QColor(0, 255, 0));
  total_->setPalette(colores);
  total_->setContentsMargins(8, 2, 8, 2);

  conMonto_ = new QPushButton(QStringLiteral("Imprimir con Monto"), this);
  conMonto_->setObjectName(QStringLiteral("bImprimir"));
  sinMonto_ = new QPushButton(QStringLiteral("Imprimir sin Monto"), this);
  sinMonto_->setObjectName(QStringLiteral("bImprimirSinMonto"));
  cerrar_ = new QPushButton(QStringLiteral("Cerrar"), this);
  cerrar_->setObjectName(QStringLiteral("bCancelar"));
  // A choice hides the window with its answer; "Cerrar" leaves none.
  connect(conMonto_, &QPushButton::clicked, this, [this] {
    resultado_ = IVentanasVenta::ImprimirConMonto;
    accept();
  });
  connect(sinMonto_, &QPushButton::clicked, this, [this] {
    resultado_ = IVentanasVenta::ImprimirSinMonto;
    accept();
  });
  // Esc and the window's close button reject without passing here, and resultado_ then keeps its
  // initial 0.
  connect(cerrar_, &QPushButton::clicked, this, [this] {
    resultado_ = IVentanasVenta::Cerrado;
    reject();
  });
  auto* b = new QHBoxLayout;
  b->addStretch(1);
  b->addWidget(conMonto_);
  b->addWidget(sinMonto_);
  b->addWidget(cerrar_);
  auto* v = new QVBoxLayout(this);
  v->addWidget(aviso);
  v->addWidget(lista_, 1);
  v->addWidget(total_);
  v->addLayout(b);
  // The unit starts hidden (width 0) until the user widens it.
  MemoriaVentana::Instalar(this)->RecordarLista(lista_, {95, 322, 72, 0, 101});
  resize(640, 440);
}
