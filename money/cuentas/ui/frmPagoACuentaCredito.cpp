#include "cuentas/ui/frmPagoACuentaCredito.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "formato/FormatoValores.h"
#include "mensajes/ServicioMensajes.h"

frmPagoACuentaCredito::frmPagoACuentaCredito(clsDB& db, SesionCaja sesion, QWidget* padre, CreditoPagoCuenta* credito)
    : QDialog(padre),
      db_(db),
      sesion_(std::move(sesion)),
      credito_(credito ? *credito : propio_),
      mascara_(QStringLiteral("#,##0.00")) {
  setObjectName(QStringLiteral("frmPagoACuentaCredito"));
  setWindowTitle(QStringLiteral("Utilización de Crédito"));
  auto* marco = new QGroupBox(QStringLiteral("Seleccionar Operaciones de Crédito a incluir"), this);
  marco->setObjectName(QStringLiteral("Frame1"));
  lv_ = new QTreeWidget(marco);
  lv_->setObjectName(QStringLiteral("lvPosteoPago"));
  lv_->setRootIsDecorated(false);
  lv_->setHeaderLabels({QStringLiteral("Código:"), QStringLiteral("Descripción:"), QStringLiteral("Saldo:"),
                        QStringLiteral("A cancelar:"), QStringLiteral("Retenciones:")});
  const int anchos[] = {70, 250, 95, 95, 95};
  for (int i = 0; i < 5; ++i) lv_->setColumnWidth(i, anchos[i]);
  for (int i = 2; i < 5; ++i) lv_->headerItem()->setTextAlignment(i, Qt::AlignRight);
  bAgregar_ = new QPushButton(QStringLiteral("A&gregar"), marco);
  bAgregar_->setObjectName(QStringLiteral("bAgregar"));
  bElim_ = new QPushButton(QStringLiteral("&Quitar"), marco);
  bElim_->setObjectName(QStringLiteral("bElim"));
  auto* botonesMarco = new QHBoxLayout;
  botonesMarco->addWidget(bAgregar_);
  botonesMarco->addWidget(bElim_);
  botonesMarco->addStretch();
  auto* enMarco = new QVBoxLayout(marco);
  enMarco->addWidget(lv_);
  enMarco->addLayout(botonesMarco);

  auto* totales = new QGridLayout;
  auto monto = [this](const char* nombre) {
    auto* l = new QLabel(this);
    l->setObjectName(QLatin1String(nombre));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(120);
    return l;
  };
  auto* lbl4 = new QLabel(QStringLiteral("Total Crédito:"), this);
  lbl4->setObjectName(QStringLiteral("lbl4"));
  lblTotalOperacion_ = monto("lblTotalOperacion");
  lblCaptionRetenciones_ = new QLabel(this);
  lblCaptionRetenciones_->setObjectName(QStringLiteral("lblCaptionRetenciones"));
  lblMenosRetenciones_ = monto("lblMenosRetenciones");
  auto* label4 = new QLabel(QStringLiteral("Total General:"), this);
  label4->setObjectName(QStringLiteral("Label4"));
  lblTotalAPagar_ = monto("lblTotalAPagar");
  QFont negrita = lblTotalAPagar_->font();
  negrita.setBold(true);
  lblTotalAPagar_->setFont(negrita);
  label4->setFont(negrita);
  totales->addWidget(lbl4, 0, 0, Qt::AlignRight);
  totales->addWidget(lblTotalOperacion_, 0, 1);
  totales->addWidget(lblCaptionRetenciones_, 1, 0, Qt::AlignRight);
  totales->addWidget(lblMenosRetenciones_, 1, 1);
  totales->addWidget(label4, 2, 0, Qt::AlignRight);
  totales->addWidget(lblTotalAPagar_, 2, 1);
  bCancelar_ = new QPushButton(QStringLiteral("&Cerrar"), this);
  bCancelar_->setObjectName(QStringLiteral("bCancelar"));
  auto* abajo = new QHBoxLayout;
  abajo->addStretch();
  abajo->addLayout(totales);
  auto* cerrar = new QHBoxLayout;
  cerrar->addStretch();
  cerrar->addWidget(bCancelar_);
  auto* todo = new QVBoxLayout(this);
  todo->addWidget(marco, 1);
  todo->addLayout(abajo);
  todo->addLayout(cerrar);
  resize(680, 400);
  for (QPushButton* b : {bAgregar_, bElim_, bCancelar_}) b->setAutoDefault(false);
  connect(bAgregar_, &QPushButton::clicked, this, [this] { bAgregar_Click(); });
  connect(bElim_, &QPushButton::clicked, this, [this] { bElim_Click(); });
  connect(bCancelar_, &QPushButton::clicked, this, [this] { bCancelar_Click(); });
  RefrescarTotales();
}

void frmPagoACuentaCredito::RefrescarTotales() {
  auto f = [this](const Monto& m) { return FormatoValores::formatear(m, mascara_); };
  lblTotalOperacion_->setText(f(credito_.TotalCredito()));
  lblMenosRetenciones_->setText(f(credito_.NetoCredito()));
  lblTotalAPagar_->setText(f(credito_.NetoCredito()));
  lblCaptionRetenciones_->setText(QStringLiteral("Menos retenciones (") + f(credito_.RetencionesCredito()) +
                                  QStringLiteral("): "));
  std::vector<clsRenglonPagoACuenta::ItemLV> items;
  int sel = -1;
  credito_.Lineas().PintarLV(items, {.Movimiento = 0, .Descripcion = 1, .Saldo = 2, .APagar = 3, .Retenciones = 4},
                             0, true, sel);
  lv_->clear();
  for (const auto& it : items) {
    auto* w = new QTreeWidgetItem(lv_);
    w->setText(0, it.Texto);
    w->setData(0, Qt::UserRole, it.Clave);
    for (const auto& [col, texto] : it.SubItems) {
      // Credits are shown with their balance turned, as the ledger holds
      // them against the debts.
      w->setText(col, col == 2 ? QStringLiteral("-") + texto : texto);
      if (col >= 2) w->setTextAlignment(col, Qt::AlignRight | Qt::AlignVCenter);
    }
  }
  if (sel >= 0 && sel < lv_->topLevelItemCount()) {
    lv_->setCurrentItem(lv_->topLevelItem(sel));
    lv_->scrollToItem(lv_->topLevelItem(sel));
  }
}

void frmPagoACuentaCredito::bAgregar_Click() {
  credito_.Agregar(db_, sesion_, this);
  RefrescarTotales();
  bAgregar_->setFocus();
  if (credito_.Completo()) bCancelar_Click();
}

void frmPagoACuentaCredito::AgregarTodosLosPagos(qint32 idMovimientoCuenta) {
  credito_.AgregarTodosLosPagos(db_, sesion_, idMovimientoCuenta);
  RefrescarTotales();
  if (isVisible()) bAgregar_->setFocus();
  if (credito_.Completo() && isVisible()) bCancelar_Click();
}

void frmPagoACuentaCredito::bElim_Click() {
  QTreeWidgetItem* it = lv_->currentItem();
  if (!it || !it->isSelected()) {
    ServicioMensajes::MsgBox(QStringLiteral("Seleccione primero un elemento de la lista"), vb::Exclamation,
                             windowTitle());
    return;
  }
  const qint32 renglon = it->data(0, Qt::UserRole).toString().mid(1).toInt();
  if (credito_.Lineas().EliminarItem(renglon)) RefrescarTotales();
}

void frmPagoACuentaCredito::bCancelar_Click() {
  hide();
  if (isModal()) done(QDialog::Rejected);
}

void frmPagoACuentaCredito::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (activado_) return;
  activado_ = true;
  bAgregar_->setFocus();
  // The first showing opens the credit picker at once.
  if (bAgregar_->isEnabled()) QTimer::singleShot(0, this, [this] { bAgregar_Click(); });
}

void frmPagoACuentaCredito::closeEvent(QCloseEvent* e) {
  // The close box only hides: the credits chosen stay.
  e->ignore();
  bCancelar_Click();
}
