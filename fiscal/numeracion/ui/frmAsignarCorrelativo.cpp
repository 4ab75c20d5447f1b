/*
 * Collects the kind, date, printer and Z text of a hand-issued document and passes them, with the
 * sale, to AsignacionCorrelativoFiscal. CargarForm has to succeed first: it fills venta_ and sets
 * cargada_, without which Continuar does nothing. The sale is read once, and every press of the
 * button works on that copy. The result then decides whether the window stays open for a
 * correction or closes as accepted or rejected.
 */
#include "numeracion/ui/frmAsignarCorrelativo.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ServiciosAplicacion.h"
#include "ServiciosSeguridad.h"
#include "fichas/TextosFichas.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "ui/BalonesEdicion.h"
#include "ui/ventanas/IconosForm.h"

namespace {
const QString kNinguno = QStringLiteral("(Ninguno)");
}

// A null db falls back to the application's database. CargarForm tests the pointer, and Continuar
// relies on cargada_ for it.
frmAsignarCorrelativo::frmAsignarCorrelativo(clsDB* db, QWidget* parent)
    : QDialog(parent), db_(db ? db : Core::BaseDatosAplicacion()) {
  setObjectName(QStringLiteral("frmAsignarCorrelativo"));
  construir();
  IconosForm::EstablecerIconoFormulario(this);
}

void frmAsignarCorrelativo::construir() {
  setWindowTitle(QStringLiteral("Asignar Correlativo de Documento Fiscal"));
  setModal(true);
  auto* l = new QVBoxLayout(this);
  auto* texto = new QLabel(QStringLiteral(
      "Utilice esta ventana en caso de que se haya emitido manualmente un documento fiscal de esta venta "
      "(Factura/Nota de Crédito) y desee asignar el correlativo generado."));
  texto->setWordWrap(true);
  l->addWidget(texto);
  auto* g = new QGridLayout;
  l->addLayout(g);
  dtFecha_ = new QDateTimeEdit;
  dtFecha_->setObjectName(QStringLiteral("dtFecha"));
  dtFecha_->setCalendarPopup(true);
  g->addWidget(new QLabel(QStringLiteral("Fecha Emisión:")), 0, 0);
  g->addWidget(dtFecha_, 0, 1);
  // Both buttons end up as children of the dialog, where Qt keeps radio buttons exclusive; that is
  // why Pedido needs to look at the first one only.
  opTipo_[0] = new QRadioButton(QStringLiteral("Factura"));
  opTipo_[0]->setObjectName(QStringLiteral("opTipo0"));
  opTipo_[1] = new QRadioButton(QStringLiteral("Nota de Crédito"));
  opTipo_[1]->setObjectName(QStringLiteral("opTipo1"));
  auto* tipos = new QHBoxLayout;
  tipos->addWidget(opTipo_[0]);
  tipos->addWidget(opTipo_[1]);
  g->addWidget(new QLabel(QStringLiteral("Tipo Documento:")), 1, 0);
  g->addLayout(tipos, 1, 1);
  cmbFiscal_ = new QComboBox;
  cmbFiscal_->setObjectName(QStringLiteral("cmbFiscal"));
  g->addWidget(new QLabel(QStringLiteral("Impresora Fiscal:")), 2, 0);
  g->addWidget(cmbFiscal_, 2, 1);
  txtZ_ = new QLineEdit(QStringLiteral("0"));
  txtZ_->setObjectName(QStringLiteral("txtZ"));
  g->addWidget(new QLabel(QStringLiteral("Número Reporte Z:")), 3, 0);
  g->addWidget(txtZ_, 3, 1);

  auto* b = new QHBoxLayout;
  b->addStretch();
  bAceptar_ = new QPushButton(QStringLiteral("&Continuar"));
  bAceptar_->setObjectName(QStringLiteral("bAceptar"));
  command1_ = new QPushButton(QStringLiteral("&Cancelar"));
  command1_->setObjectName(QStringLiteral("Command1"));
  b->addWidget(bAceptar_);
  b->addWidget(command1_);
  l->addLayout(b);
  connect(bAceptar_, &QPushButton::clicked, this, &frmAsignarCorrelativo::Continuar);
  connect(command1_, &QPushButton::clicked, this, &QDialog::reject);
}

bool frmAsignarCorrelativo::CargarForm(qint32 idVenta) {
  // Cleared before the checks, so a failed reload cannot leave Continuar working for the sale
  // loaded earlier.
  cargada_ = false;
  // Registering a fiscal number by hand is the built-in user's alone.
  if (!Servicio<ServiciosAplicacion>()->EsUsuarioDEF(true) || !db_) {
    bAceptar_->setEnabled(false);
    return false;
  }
  AsignacionCorrelativoFiscal a(*db_);
  QStringList seriales;
  // Both reads come before any box is filled, so a failure leaves the boxes as they were.
  if (!a.LeerVenta(idVenta, venta_) || !a.SerialesImpresoras(seriales)) {
    bAceptar_->setEnabled(false);
    return false;
  }
  const QDateTime ahora = Servicio<ServiciosSeguridad>()->FechaHoraServidor(false);
  // This machine's clock stands in when the server gives no valid time.
  dtFecha_->setDateTime(ahora.isValid() ? ahora : QDateTime::currentDateTime());
  // Emptied first so that loading a second sale does not list the serials twice.
  cmbFiscal_->clear();
  cmbFiscal_->addItem(kNinguno);
  cmbFiscal_->addItems(seriales);
  cmbFiscal_->setCurrentIndex(0);
  // A negative total preselects the credit note and offers the invoice only if the sale is also
  // voided. Any other sale can take an invoice alone.
  if (venta_.TotalNegativo) {
    opTipo_[1]->setChecked(true);
    opTipo_[1]->setEnabled(true);
    opTipo_[0]->setEnabled(venta_.Anulada);
  } else {
    opTipo_[0]->setChecked(true);
    opTipo_[0]->setEnabled(true);
    opTipo_[1]->setEnabled(false);
  }
  bAceptar_->setEnabled(true);
  cargada_ = true;
  return true;
}

AsignacionCorrelativoFiscal::Pedido frmAsignarCorrelativo::Pedido() const {
  AsignacionCorrelativoFiscal::Pedido p;
  p.Tipo = opTipo_[0]->isChecked() ? AsignacionCorrelativoFiscal::kFactura : AsignacionCorrelativoFiscal::kNotaCredito;
  p.Fecha = dtFecha_->dateTime();
  // Index 0 is the "(Ninguno)" entry and -1 means nothing chosen; both leave the serial empty,
  // which stands for no printer.
  if (cmbFiscal_->currentIndex() > 0) p.SerialImpresora = cmbFiscal_->currentText();
  // Passed on as typed: turning it into a number is left to AsignacionCorrelativoFiscal::NumeroZ.
  p.TextoZ = txtZ_->text();
  return p;
}

void frmAsignarCorrelativo::Continuar() {
  using R = AsignacionCorrelativoFiscal::Resultado;
  // The right is asked for again because the check in CargarForm covers only the moment of
  // loading.
  if (!cargada_ || !Servicio<ServiciosAplicacion>()->EsUsuarioDEF(true)) return;
  AsignacionCorrelativoFiscal a(*db_);
  QString mensaje;
  ultimo_ = a.Asignar(venta_, Pedido(), mensaje);
  // The first three results keep the window open with its entries. Cancelado and Fallido both
  // reject, so whoever opened the dialog tells them apart through UltimoResultado.
  switch (ultimo_) {
    case R::VentaNoValida:
      return;
    case R::YaEmitido:
      ServicioMensajes::MsgBox(mensaje, vb::Exclamation, TextosFichas::producto());
      return;
    case R::FaltaZ:
      BalonesEdicion::XP_MessageBoxBalon(txtZ_, mensaje, QStringLiteral("Datos Incompletos"), vb::Exclamation);
      return;
    case R::Hecho:
      accept();
      return;
    case R::Cancelado:
      reject();
      return;
    case R::Fallido:
      // Told once the transaction is over; the window goes, as it would
      // after any attempt.
      ServicioMensajes::MsgBox(mensaje, vb::Exclamation, TextosFichas::producto());
      reject();
      return;
  }
}
