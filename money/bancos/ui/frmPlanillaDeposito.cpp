#include "bancos/ui/frmPlanillaDeposito.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "campos/AjustesCampos.h"
#include "clsZelVuzazir.h"
#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "formato/FormatoValores.h"
#include "mensajes/ServicioMensajes.h"
#include "ui/BalonesEdicion.h"
#include "ui/DesconexionVentana.h"
#include "ui/ventanas/IconosForm.h"

namespace {

// The columns' default widths in twips, at 15 a pixel.
const QList<int> kAnchos = {975 / 15, 1200 / 15, 2145 / 15, 1200 / 15, 1230 / 15};

QString tituloAplicacion() { return QCoreApplication::applicationName(); }

}  // namespace

frmPlanillaDeposito::frmPlanillaDeposito(clsDB& db, SesionCaja sesion, QWidget* padre)
    : QDialog(padre), planilla_(db, std::move(sesion)) {
  setObjectName(QStringLiteral("frmPlanillaDeposito"));
  setWindowTitle(QStringLiteral("Completar información Bancaria"));
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), false);
  mascaraMoneda_ = AjustesCampos::regionales().sDefaultMascaraMoneda;
  mascaraFecha_ = AplicacionActual::mascaraFechaCorta();

  label1_ = new QLabel(QStringLiteral("Favor seleccione el movimiento e introduzca el número de referencia "
                                      "correspondiente (No. de Planilla de Depósito, Transferencia, Cheque), etc."),
                       this);
  label1_->setObjectName(QStringLiteral("Label1"));
  label1_->setWordWrap(true);

  lvCuentas_ = new QTreeWidget(this);
  lvCuentas_->setObjectName(QStringLiteral("lvCuentas"));
  lvCuentas_->setProperty(ZelC_ConfiguracionesVentana::kPropiedadTag, QStringLiteral("lvCuentasPlanillaDeposito"));
  lvCuentas_->setRootIsDecorated(false);
  lvCuentas_->setAllColumnsShowFocus(true);
  lvCuentas_->setSelectionMode(QAbstractItemView::SingleSelection);
  lvCuentas_->setHeaderLabels({QStringLiteral("Código"), QStringLiteral("Fecha"), QStringLiteral("Cuenta"),
                               QStringLiteral("Tipo"), QStringLiteral("Monto")});
  for (int i = 0; i < kAnchos.size(); ++i) lvCuentas_->setColumnWidth(i, kAnchos[i]);
  lvCuentas_->headerItem()->setTextAlignment(4, Qt::AlignRight | Qt::AlignVCenter);

  label2_ = new QLabel(QStringLiteral("Introducir número:"), this);
  label2_->setObjectName(QStringLiteral("Label2"));
  txtNumero_ = new QLineEdit(this);
  txtNumero_->setObjectName(QStringLiteral("txtNumero"));
  txtNumero_->setMaxLength(PlanillaDeposito::kLargoNumero);
  txtNumero_->installEventFilter(this);
  label2_->setBuddy(txtNumero_);

  bAceptar_ = new QPushButton(QStringLiteral("&Aceptar"), this);
  bAceptar_->setObjectName(QStringLiteral("bAceptar"));
  bAceptar_->setAutoDefault(false);
  bCancelar_ = new QPushButton(QStringLiteral("&Cancelar"), this);
  bCancelar_->setObjectName(QStringLiteral("bCancelar"));
  bCancelar_->setAutoDefault(false);

  auto* numero = new QHBoxLayout;
  numero->addWidget(label2_);
  numero->addWidget(txtNumero_, 1);
  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  botones->addWidget(bAceptar_);
  botones->addWidget(bCancelar_);
  auto* v = new QVBoxLayout(this);
  v->addWidget(label1_);
  v->addWidget(lvCuentas_, 1);
  v->addLayout(numero);
  v->addLayout(botones);
  resize(560, 360);

  connect(bAceptar_, &QPushButton::clicked, this, &frmPlanillaDeposito::bAceptar_Click);
  connect(bCancelar_, &QPushButton::clicked, this, &QDialog::reject);
  connect(txtNumero_, &QLineEdit::editingFinished, this, &frmPlanillaDeposito::validarNumero);

  CargarDepositosPendientes();
}

frmPlanillaDeposito::~frmPlanillaDeposito() { DesconexionVentana::Desconectar(this); }

void frmPlanillaDeposito::CargarDepositosPendientes() {
  lvCuentas_->clear();
  const auto filas = planilla_.CargarDepositosPendientes();
  if (!filas) return;
  for (const PlanillaDeposito::Pendiente& p : *filas) {
    auto* item = new QTreeWidgetItem(lvCuentas_);
    const QString id = QString::number(p.idMovimiento);
    item->setData(0, Qt::UserRole, QStringLiteral("_") + id);
    item->setText(0, id);
    item->setText(1, FormatoValores::formatear(p.Fecha, mascaraFecha_));
    item->setText(2, p.idCB);
    item->setText(3, p.idOperacionBanco);
    item->setText(4, FormatoValores::formatear(p.Monto, mascaraMoneda_));
    item->setTextAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
  }
}

void frmPlanillaDeposito::validarNumero() {
  const QString n = PlanillaDeposito::NormalizarNumero(txtNumero_->text());
  if (n != txtNumero_->text()) txtNumero_->setText(n);
}

bool frmPlanillaDeposito::AplicarNumeroPlanilla() {
  QTreeWidgetItem* fila = lvCuentas_->currentItem();
  if (!fila || !fila->isSelected()) {
    ServicioMensajes::MsgBox(QStringLiteral("Seleccione primero un elemento de la lista"), vb::Exclamation,
                             tituloAplicacion());
    return false;
  }
  bool numerico = false;
  const qint32 id = fila->data(0, Qt::UserRole).toString().mid(1).toInt(&numerico);
  if (!numerico || id <= 0) return false;
  validarNumero();
  if (txtNumero_->text().isEmpty()) {
    BalonesEdicion::XP_MessageBoxBalon(txtNumero_, QStringLiteral("Debe colocar un número de referencia válido"),
                                       windowTitle(), 48);
    return false;
  }
  const QString n = txtNumero_->text();
  const QString pregunta = QStringLiteral("Seguro desea aplicar este número: ") + n +
                           QStringLiteral(" al siguiente movimimento:\r\n\r\nCódigo: ") + QString::number(id) +
                           QStringLiteral("\r\nMonto:") + fila->text(4) + QStringLiteral("\r\nFecha: ") +
                           fila->text(1) + QStringLiteral("\r\nCuenta: ") + fila->text(2);
  if (ServicioMensajes::MsgBox(pregunta, vb::YesNo | vb::Question | vb::DefaultButton2, tituloAplicacion()) != vb::Yes)
    return false;
  resultado_ = planilla_.AplicarNumeroPlanilla(id, n);
  switch (*resultado_) {
    case PlanillaDeposito::Resultado::Aplicado: return true;
    case PlanillaDeposito::Resultado::YaNumerado:
      ServicioMensajes::MsgBox(QStringLiteral("Este depósito ya tiene su número de referencia o ya no está "
                                              "pendiente: no se aplicó el número"),
                               vb::Exclamation, windowTitle());
      break;
    case PlanillaDeposito::Resultado::NumeroLargo:
      BalonesEdicion::XP_MessageBoxBalon(txtNumero_,
                                         QStringLiteral("El número de referencia admite a lo sumo 50 caracteres"),
                                         windowTitle(), 48);
      break;
    case PlanillaDeposito::Resultado::Fallido:
      ServicioMensajes::MsgBox(QStringLiteral("No se pudo guardar el número de referencia"), vb::Exclamation,
                               windowTitle());
      break;
    case PlanillaDeposito::Resultado::SinPermiso:
    case PlanillaDeposito::Resultado::NumeroVacio: break;
  }
  return false;
}

void frmPlanillaDeposito::bAceptar_Click() {
  if (!AplicarNumeroPlanilla()) return;
  CargarDepositosPendientes();
  lvCuentas_->setFocus();
  ServicioMensajes::MsgBox(QStringLiteral("Datos guardados con éxito"), vb::Information, tituloAplicacion());
  txtNumero_->clear();
}

bool frmPlanillaDeposito::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == txtNumero_ && evento->type() == QEvent::FocusIn) {
    txtNumero_->selectAll();
  } else if (objeto == txtNumero_ && evento->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(evento);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      // Enter normalises the number and moves on; it never applies it.
      validarNumero();
      focusNextChild();
      return true;
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

void frmPlanillaDeposito::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (activado_) return;
  activado_ = true;
  ZelC_ConfiguracionesVentana::CargarVentana(this);
  if (!ZelC_ConfiguracionesVentana::CargarListView(lvCuentas_))
    for (int i = 0; i < kAnchos.size(); ++i) lvCuentas_->setColumnWidth(i, kAnchos[i]);
}

void frmPlanillaDeposito::done(int r) {
  if (!guardado_) {
    guardado_ = true;
    ZelC_ConfiguracionesVentana::GuardarListView(lvCuentas_);
    ZelC_ConfiguracionesVentana::GuardarVentana(this);
  }
  QDialog::done(r);
}
