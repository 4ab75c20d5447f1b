/*
 * Shows the stored taxes of one account movement in a modal table, with a line above it naming the
 * documents issued for that movement. Mostrar checks the key, builds the dialog and runs it; the
 * constructor lays out the widgets and then has cargar read the database once. Nothing is reloaded
 * or written back while the dialog is open.
 */
#include "cuentas/ui/frmDesgloseImpuestoMovimiento.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "campos/AjustesCampos.h"
#include "cuentas/DocumentosMovimientoCuenta.h"
#include "formato/FormatoValores.h"

frmDesgloseImpuestoMovimiento::frmDesgloseImpuestoMovimiento(clsDB& db, qint32 idMovimientoCuenta, QWidget* dueno)
    : QDialog(dueno) {
  setObjectName(QStringLiteral("frmDesgloseImpuestoMovimiento"));
  setWindowTitle(QStringLiteral("Desglose de Impuestos"));
  auto* v = new QVBoxLayout(this);
  documentos_ = new QLabel(this);
  documentos_->setObjectName(QStringLiteral("lblDocumentos"));
  documentos_->setWordWrap(true);
  v->addWidget(documentos_);
  lista_ = new QTableWidget(0, 6, this);
  lista_->setObjectName(QStringLiteral("lvImpuestos"));
  lista_->setHorizontalHeaderLabels({QStringLiteral("Impuesto"), QString::fromUtf8("Alícuota %"),
                                     QStringLiteral("Base Imponible"), QStringLiteral("Exento"),
                                     QStringLiteral("Monto Impuesto"), QString::fromUtf8("Retención")});
  lista_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lista_->setSelectionBehavior(QAbstractItemView::SelectRows);
  lista_->verticalHeader()->setVisible(false);
  lista_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  lista_->horizontalHeader()->setStretchLastSection(true);
  v->addWidget(lista_);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  cerrar_ = new QPushButton(QStringLiteral("&Cerrar"), this);
  cerrar_->setObjectName(QStringLiteral("cmdCerrar"));
  connect(cerrar_, &QPushButton::clicked, this, &QDialog::accept);
  botones->addWidget(cerrar_);
  v->addLayout(botones);
  resize(640, 300);
  // Loading comes last because cargar writes straight into documentos_ and lista_, which must
  // exist by then.
  cargar(db, idMovimientoCuenta);
}

void frmDesgloseImpuestoMovimiento::cargar(clsDB& db, qint32 idMovimientoCuenta) {
  DocumentosMovimientoCuenta documentos(db);
  const QString mascara = AjustesCampos().sDefaultMascaraMoneda;
  QStringList textos;
  // A lookup that yields no result is treated like an empty one: textos stays empty and the label
  // says there are no issued documents.
  if (const auto emitidos = documentos.DocumentosEmitidos(idMovimientoCuenta))
    for (const auto& d : *emitidos) textos << d.Texto;
  documentos_->setText(QStringLiteral("Movimiento ") + QString::number(idMovimientoCuenta) +
                       (textos.isEmpty() ? QString::fromUtf8(" · sin documentos emitidos")
                                         : QString::fromUtf8(" · Documentos: ") + textos.join(QStringLiteral(", "))));
  const auto renglones = documentos.DesgloseImpuesto(idMovimientoCuenta);
  // Without a result the table keeps the zero rows it was created with; the label above is already
  // filled.
  if (!renglones) return;
  // The rows must exist before the cells are set, since QTableWidget does not place an item in a
  // row beyond its count.
  lista_->setRowCount(static_cast<int>(renglones->size()));
  int fila = 0;
  for (const auto& r : *renglones) {
    auto celda = [&](int col, const QString& texto, bool numero) {
      // The table takes ownership of the item in setItem, so nothing here deletes it.
      auto* it = new QTableWidgetItem(texto);
      if (numero) it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      lista_->setItem(fila, col, it);
    };
    celda(0, r.idImpuesto, false);
    celda(1, FormatoValores::formatear(r.AlicuotaPorCiento, mascara), true);
    celda(2, FormatoValores::formatear(r.BaseImponible, mascara), true);
    celda(3, FormatoValores::formatear(r.Exento, mascara), true);
    celda(4, FormatoValores::formatear(r.Impuesto, mascara), true);
    celda(5, FormatoValores::formatear(r.Retencion, mascara), true);
    ++fila;
  }
}

void frmDesgloseImpuestoMovimiento::Mostrar(clsDB& db, qint32 idMovimientoCuenta, QWidget* dueno) {
  if (idMovimientoCuenta <= 0) return;
  // The dialog lives on the stack: exec blocks until it is closed, and db is used only while the
  // constructor runs.
  frmDesgloseImpuestoMovimiento f(db, idMovimientoCuenta, dueno);
  f.exec();
}
