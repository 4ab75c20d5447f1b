#include "comunes/ui/frmEstadoDeCuentaVenta.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "comunes/EstadoCuentaVenta.h"
#include "comunes/IVentanasVenta.h"

frmEstadoDeCuentaVenta::frmEstadoDeCuentaVenta(const EstadoCuentaVenta& estado, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmEstadoDeCuentaVenta"));
  setWindowTitle(QStringLiteral("Estado de cuenta de la venta ") + QString::number(estado.idVenta));
  tabla_ = new QTableWidget(static_cast<int>(estado.Filas.size()), 5, this);
  tabla_->setHorizontalHeaderLabels({QStringLiteral("Item"), QStringLiteral("Unidad"), QStringLiteral("Descripción"),
                                     QStringLiteral("Cantidad"), QStringLiteral("Total")});
  tabla_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tabla_->setSelectionBehavior(QAbstractItemView::SelectRows);
  tabla_->verticalHeader()->hide();
  tabla_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
  int r = 0;
  for (const EstadoCuentaVenta::Fila& f : estado.Filas) {
    const QString textos[] = {f.idItem, f.idUnidad, f.Descripcion, f.Cantidad.toString(), f.Total.toString()};
    for (int c = 0; c < 5; ++c) {
      auto* celda = new QTableWidgetItem(textos[c]);
      if (c >= 3) celda->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      tabla_->setItem(r, c, celda);
    }
    ++r;
  }
  auto* total = new QLabel(QStringLiteral("Total: ") + estado.Total.toString(), this);
  total->setAlignment(Qt::AlignRight);
  conMonto_ = new QPushButton(QStringLiteral("Imprimir con Monto"), this);
  sinMonto_ = new QPushButton(QStringLiteral("Imprimir sin Monto"), this);
  cerrar_ = new QPushButton(QStringLiteral("Cerrar"), this);
  // A choice hides the window with its answer; "Cerrar" leaves none.
  connect(conMonto_, &QPushButton::clicked, this, [this] {
    resultado_ = IVentanasVenta::ImprimirConMonto;
    accept();
  });
  connect(sinMonto_, &QPushButton::clicked, this, [this] {
    resultado_ = IVentanasVenta::ImprimirSinMonto;
    accept();
  });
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
  v->addWidget(tabla_);
  v->addWidget(total);
  v->addLayout(b);
  resize(640, 420);
}
