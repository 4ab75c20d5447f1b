/*
 * Drives the fiscal printer's cheque slip from a modal dialog. Local_PrepararForm has to run
 * before MostrarModal, because it stores the amount and asks the printer what it can do; until
 * then both printer buttons are disabled. Each click obtains the printer again and releases it
 * before returning, so it is not held while the dialog waits for the user. The outcome stays in
 * members that outlive the hidden window.
 */
#include "bancos/ui/frmStampCheque.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "RegistroServicios.h"
#include "ServiciosCompania.h"
#include "ServiciosSeguridad.h"
#include "entradas/basImpresoraFiscal.h"
#include "impresora/ControladorImpresoraFiscal.h"
#include "ui/ventanas/IconosForm.h"

frmStampCheque::frmStampCheque(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmStampCheque"));
  setWindowTitle(QStringLiteral("Imprimir / Endosar Cheque"));
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), false);
  auto* raiz = new QVBoxLayout(this);
  instruccion_ = new QLabel(
      QStringLiteral("Favor coloque el cheque en el slip de la impresora y pulse el botón deseado:"), this);
  instruccion_->setObjectName(QStringLiteral("Label1"));
  instruccion_->setWordWrap(true);
  raiz->addWidget(instruccion_);
  auto* fila = new QHBoxLayout;
  frontalBoton_ = new QPushButton(QStringLiteral("Rellenar el frontal del cheque"), this);
  frontalBoton_->setObjectName(QStringLiteral("bFrontal"));
  micrBoton_ = new QPushButton(this);
  micrBoton_->setObjectName(QStringLiteral("bConfigurar"));
  micrBoton_->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
  micrBoton_->setToolTip(QStringLiteral("Leer la línea MICR del cheque"));
  micrBoton_->setEnabled(false);
  cerrar_ = new QPushButton(QStringLiteral("Cerrar ventana"), this);
  cerrar_->setObjectName(QStringLiteral("Command1"));
  // Buttons in a QDialog are auto-default unless told otherwise, so Enter could press one of them;
  // with this off, a stray Enter neither prints nor closes.
  for (QPushButton* b : {frontalBoton_, micrBoton_, cerrar_}) b->setAutoDefault(false);
  frontalBoton_->setEnabled(false);
  fila->addWidget(frontalBoton_);
  fila->addWidget(micrBoton_);
  fila->addStretch();
  fila->addWidget(cerrar_);
  raiz->addLayout(fila);
  connect(frontalBoton_, &QPushButton::clicked, this, [this] { bFrontal_Click(); });
  connect(micrBoton_, &QPushButton::clicked, this, [this] { bConfigurar_Click(); });
  connect(cerrar_, &QPushButton::clicked, this, [this] { Command1_Click(); });
  resize(460, 120);
}

bool frmStampCheque::Local_PrepararForm(const Monto& monto) {
  monto_ = monto;
  // Cleared first because CapacidadesChequeOK runs only when the printer is enabled and obtained;
  // otherwise all three stay false and both buttons end up disabled.
  puedeEstampar_ = puedeEndosar_ = puedeLeerMICR_ = false;
  basImpresoraFiscal::Instancia impresora;
  if (basImpresoraFiscal::ImpresoraFiscalHabilitada(impresora) && impresora)
    impresora->CapacidadesChequeOK(puedeEstampar_, puedeEndosar_, puedeLeerMICR_);
  basImpresoraFiscal::LiberarImpresoraFiscal(impresora);
  frontalBoton_->setEnabled(puedeEstampar_);
  micrBoton_->setEnabled(puedeLeerMICR_);
  // Reading MICR does not count here: a printer that can do only that gets micrBoton_ enabled, yet
  // the answer is false.
  return Habilitado();
}

void frmStampCheque::MostrarModal(QObject* propietario) {
  // setParent without flags would turn the dialog into a child embedded in its owner, so
  // Qt::Dialog is passed along to keep it a window. An owner that is not a widget leaves the
  // parent unchanged.
  if (auto* w = qobject_cast<QWidget*>(propietario)) setParent(w, windowFlags() | Qt::Dialog);
  setWindowModality(Qt::ApplicationModal);
  exec();
}

bool frmStampCheque::SeAcepto() const { return frontal_ || !puedeEstampar_; }

// Hiding a QDialog ends its exec(), so this is what lets MostrarModal return. After a good MICR
// read, a printer that also stamps keeps the window open until the front is printed, while one
// that cannot stamp closes at once.
void frmStampCheque::comprobarAceptacion() {
  if (SeAcepto()) hide();
}

void frmStampCheque::bFrontal_Click() {
  const QString beneficiario = Servicio<ServiciosCompania>()->DatosCompania().Descripcion;
  const QDateTime fecha = Servicio<ServiciosSeguridad>()->FechaHoraServidor(false);
  basImpresoraFiscal::Instancia impresora;
  // Assigned on each click, so a failed attempt leaves it false and the window stays open for
  // another try.
  frontal_ = basImpresoraFiscal::ImpresoraFiscalHabilitada(impresora) && impresora &&
             impresora->EstamparChequeOK(beneficiario, monto_, fecha);
  basImpresoraFiscal::LiberarImpresoraFiscal(impresora);
  comprobarAceptacion();
}

void frmStampCheque::bConfigurar_Click() {
  // The method is public and can be called without the button, whose disabled state would not stop
  // it.
  if (!puedeLeerMICR_) return;
  basImpresoraFiscal::Instancia impresora;
  QString leida;
  micrLeido_ = basImpresoraFiscal::ImpresoraFiscalHabilitada(impresora) && impresora && impresora->LeerMICROK(leida);
  basImpresoraFiscal::LiberarImpresoraFiscal(impresora);
  // Only a successful read replaces the text; a failed one leaves micr_ as it was.
  if (micrLeido_) micr_ = leida.trimmed();
  // A line read is kept; the window closes when the cheque needs nothing
  // more.
  if (micrLeido_) comprobarAceptacion();
}

void frmStampCheque::Command1_Click() { hide(); }
