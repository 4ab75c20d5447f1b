#include "mantenimiento/ui/frmLimpiarDB.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "clsZelVuzazir.h"
#include "clsDB.h"
#include "mantenimiento/LimpiezaBaseDatos.h"
#include "mantenimiento/ServiciosMantenimiento.h"
#include "mensajes/ServicioMensajes.h"

frmLimpiarDB::frmLimpiarDB(clsDB& db, const clsZelVuzazir& zel, QWidget* parent)
    : QDialog(parent), db_(db), zel_(zel) {
  setObjectName(QStringLiteral("frmLimpiarDB"));
  setWindowTitle(QStringLiteral("Limpiar Base de Datos"));

  pbOpciones_ = new QWidget(this);
  pbOpciones_->setObjectName(QStringLiteral("pbOpciones"));
  auto* opciones = new QVBoxLayout(pbOpciones_);
  opciones->addWidget(new QLabel(QStringLiteral("Seleccione elementos a ocultar:"), pbOpciones_));
  const QString textos[2] = {QStringLiteral("Items con existencia cero"), QStringLiteral("Vendedores")};
  for (int i = 0; i < 2; ++i) {
    chkEliminar_[i] = new QCheckBox(textos[i], pbOpciones_);
    chkEliminar_[i]->setObjectName(QStringLiteral("chkEliminar_%1").arg(i));
    opciones->addWidget(chkEliminar_[i]);
  }
  opciones->addWidget(new QLabel(QStringLiteral("Seleccionar período de inactividad:"), pbOpciones_));
  cmbMeses_ = new QComboBox(pbOpciones_);
  cmbMeses_->setObjectName(QStringLiteral("cmbMeses"));
  for (int meses : {3, 6, 8, 12}) cmbMeses_->addItem(QStringLiteral("%1 meses o más").arg(meses), meses);
  cmbMeses_->setCurrentIndex(0);
  opciones->addWidget(cmbMeses_);
  auto* aceptar = new QPushButton(QStringLiteral("&Aceptar"), pbOpciones_);
  aceptar->setObjectName(QStringLiteral("Command1"));
  auto* cancelar = new QPushButton(QStringLiteral("&Cancelar"), pbOpciones_);
  cancelar->setObjectName(QStringLiteral("Command2_0"));
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(aceptar);
  botones->addWidget(cancelar);
  opciones->addLayout(botones);

  pbProceso_ = new QWidget(this);
  pbProceso_->setObjectName(QStringLiteral("pbProceso"));
  auto* proceso = new QVBoxLayout(pbProceso_);
  proceso->addWidget(new QLabel(QStringLiteral("Favor espere mientras termina el proceso:"), pbProceso_));
  txtProceso_ = new QPlainTextEdit(pbProceso_);
  txtProceso_->setObjectName(QStringLiteral("txtProceso"));
  txtProceso_->setReadOnly(true);
  proceso->addWidget(txtProceso_, 1);
  cerrarProceso_ = new QPushButton(QStringLiteral("&Cerrar"), pbProceso_);
  cerrarProceso_->setObjectName(QStringLiteral("Command2_1"));
  cerrarProceso_->setEnabled(false);
  auto* botonesProceso = new QHBoxLayout;
  botonesProceso->addStretch();
  botonesProceso->addWidget(cerrarProceso_);
  proceso->addLayout(botonesProceso);
  pbProceso_->setVisible(false);

  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(pbOpciones_);
  raiz->addWidget(pbProceso_);

  connect(aceptar, &QPushButton::clicked, this, &frmLimpiarDB::Aceptar);
  connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
  connect(cerrarProceso_, &QPushButton::clicked, this, &QDialog::accept);
  resize(420, 300);
}

void frmLimpiarDB::Aceptar() {
  if (!pbOpciones_->isVisibleTo(this)) return;
  LimpiezaBaseDatos::Opciones o;
  o.ItemsExistenciaCero = chkEliminar_[0]->isChecked();
  o.Vendedores = chkEliminar_[1]->isChecked();
  o.Meses = cmbMeses_->currentData().toInt();
  if (!LimpiezaBaseDatos::HayAlgoSeleccionado(o)) {
    ServicioMensajes::MsgBox(QStringLiteral("Favor seleccione algun elemento a procesar"), vb::Exclamation,
                             zel_.NombreProducto());
    return;
  }
  if (ServicioMensajes::MsgBox(QStringLiteral("¿Seguro desea proceder?"),
                               vb::YesNo | vb::Question | vb::DefaultButton2,
                               QStringLiteral("Confirmar")) != vb::Yes)
    return;

  pbOpciones_->setVisible(false);
  pbProceso_->setVisible(true);
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

  const QDateTime ahora = ServiciosMantenimiento::FechaHoraServidor(db_);
  const auto log = [this](const QString& texto, bool nuevaLinea) {
    zel_.AgregarLog(txtProceso_, texto, nuevaLinea, nullptr, false);
  };
  if (LimpiezaBaseDatos::Ejecutar(db_, o, ahora, log)) {
    log(QStringLiteral("Operación finalizada"), true);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
  cerrarProceso_->setEnabled(true);
}
