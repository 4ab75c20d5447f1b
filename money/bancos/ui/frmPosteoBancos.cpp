#include "bancos/ui/frmPosteoBancos.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "diseno/ui/MemoriaVentana.h"
#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "ui/ventanas/IconosForm.h"

frmPosteoBancos::frmPosteoBancos(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmPosteoBancos"));
  setProperty(ZelC_ConfiguracionesVentana::kPropiedadTag, QStringLiteral("frmPosteoBancos"));
  setWindowTitle(QStringLiteral("Enviar movimientos de caja a cuentas bancarias"));
  IconosForm::EstablecerIconoFormulario(this);

  label1_ = new QLabel(QStringLiteral("Seleccione los movimientos de esta lista:"), this);
  label1_->setObjectName(QStringLiteral("Label1"));
  lvMovimientos_ = new QTreeWidget(this);
  lvMovimientos_->setObjectName(QStringLiteral("lvMovimientos"));
  lvMovimientos_->setProperty(ZelC_ConfiguracionesVentana::kPropiedadTag, QStringLiteral("lvPosteoBancos01"));
  lvMovimientos_->setRootIsDecorated(false);
  lvMovimientos_->setAllColumnsShowFocus(true);
  // The amount column is headed "Importe:", as the string table has it.
  lvMovimientos_->setHeaderLabels({QStringLiteral("Código"), QStringLiteral("Tipo"), QString::fromUtf8("Número"),
                                   QStringLiteral("Banco"), QStringLiteral("Importe:"),
                                   QStringLiteral("Cuenta Destino")});

  command1_ = new QPushButton(QStringLiteral("Seleccionar &Todo"), this);
  command1_->setObjectName(QStringLiteral("Command1"));
  label2_ = new QLabel(QStringLiteral("Establecer Cuenta Destino:"), this);
  label2_->setObjectName(QStringLiteral("Label2"));
  cmbCuentaDestino_ = new QComboBox(this);
  cmbCuentaDestino_->setObjectName(QStringLiteral("cmbCuentaDestino"));
  cmbCuentaDestino_->setMinimumWidth(180);
  cbmEstablecer_ = new QPushButton(QStringLiteral("&Establecer"), this);
  cbmEstablecer_->setObjectName(QStringLiteral("cbmEstablecer"));
  bGuardar_ = new QPushButton(QStringLiteral("&Guardar"), this);
  bGuardar_->setObjectName(QStringLiteral("bGuardar"));
  bCancelar_ = new QPushButton(QStringLiteral("&Cancelar"), this);
  bCancelar_->setObjectName(QStringLiteral("bCancelar"));
  for (QPushButton* b : {command1_, cbmEstablecer_, bGuardar_, bCancelar_}) b->setAutoDefault(false);
  connect(bCancelar_, &QPushButton::clicked, this, &frmPosteoBancos::bCancelar_Click);

  // Nothing is listed, so nothing can be selected, given an account or
  // saved.
  for (QWidget* w : {static_cast<QWidget*>(lvMovimientos_), static_cast<QWidget*>(command1_),
                     static_cast<QWidget*>(cmbCuentaDestino_), static_cast<QWidget*>(cbmEstablecer_),
                     static_cast<QWidget*>(bGuardar_)})
    w->setEnabled(false);

  auto* cuenta = new QHBoxLayout;
  cuenta->addWidget(command1_);
  cuenta->addStretch(1);
  cuenta->addWidget(label2_);
  cuenta->addWidget(cmbCuentaDestino_);
  cuenta->addWidget(cbmEstablecer_);
  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  botones->addWidget(bGuardar_);
  botones->addWidget(bCancelar_);
  auto* todo = new QVBoxLayout(this);
  todo->addWidget(label1_);
  todo->addWidget(lvMovimientos_, 1);
  todo->addLayout(cuenta);
  todo->addLayout(botones);
  resize(760, 420);

  MemoriaVentana::Instalar(this)->RecordarLista(lvMovimientos_, {90, 90, 110, 120, 110, 150});
}

frmPosteoBancos::~frmPosteoBancos() = default;

void frmPosteoBancos::closeEvent(QCloseEvent* e) {
  // Closing from the title bar hides it, as Cancelar does.
  if (isVisible()) {
    e->ignore();
    hide();
    return;
  }
  QDialog::closeEvent(e);
}
