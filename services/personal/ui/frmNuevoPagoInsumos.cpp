/*
 * Asks for a provider and free-text details, then pays the supply lines handed to the constructor.
 * The constructor loads the providers and preselects one; bGenerarPago_Click passes the entries to
 * AlmacenPagoInsumos::Pagar and turns its result into stored values, a message or both. The opener
 * reads idPago, Pagadas and NadaQuePagar once the window has hidden, and after a cancel they still
 * hold their initial values.
 */
#include "personal/ui/frmNuevoPagoInsumos.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "RegistroServicios.h"
#include "ServiciosCompania.h"
#include "cambios/UsuarioActual.h"
#include "clsDB.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "personal/AlmacenPagoInsumos.h"
#include "ui/ventanas/IconosForm.h"

// The lines are copied into insumos_, so later changes to the caller's list do not alter what gets
// paid.
frmNuevoPagoInsumos::frmNuevoPagoInsumos(const QList<qint32>& insumos, QWidget* parent)
    : QDialog(parent), insumos_(insumos) {
  setObjectName(QStringLiteral("frmNuevoPagoInsumos"));
  setWindowTitle(QStringLiteral("Detalles del Nuevo Pago"));
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), false);
  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(new QLabel(QStringLiteral("Seleccione Proveedor:")));
  proveedor_ = new QComboBox;
  proveedor_->setObjectName(QStringLiteral("cmbProveedor"));
  raiz->addWidget(proveedor_);
  raiz->addWidget(new QLabel(QStringLiteral("Especificar Detalles:")));
  descripcion_ = new QLineEdit;
  descripcion_->setObjectName(QStringLiteral("txtDescripcion"));
  descripcion_->setMaxLength(255);
  raiz->addWidget(descripcion_);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  generar_ = new QPushButton(QStringLiteral("&Generar Pago"));
  generar_->setObjectName(QStringLiteral("bGenerarPago"));
  cancelar_ = new QPushButton(QStringLiteral("&Cancelar"));
  cancelar_->setObjectName(QStringLiteral("bCancelar"));
  // With auto-default left on, Enter in the details box could press a button and generate the
  // payment.
  generar_->setAutoDefault(false);
  cancelar_->setAutoDefault(false);
  botones->addWidget(generar_);
  botones->addWidget(cancelar_);
  raiz->addLayout(botones);
  connect(generar_, &QPushButton::clicked, this, [this] { bGenerarPago_Click(); });
  connect(cancelar_, &QPushButton::clicked, this, [this] { bCancelar_Click(); });
  connect(descripcion_, &QLineEdit::editingFinished, descripcion_,
          [c = descripcion_] { c->setText(c->text().toUpper().trimmed()); });

  QStringList codigos;
  // Without a database the combo stays empty and the window still opens.
  if (clsDB* db = Core::BaseDatosAplicacion()) AlmacenPagoInsumos(*db).Proveedores(codigos);
  proveedor_->addItems(codigos);
  const int def = codigos.indexOf(QStringLiteral("DEF"));
  // The codes A, DEF, Z select index 1; A, Z without DEF select index 0; an empty list gives -1,
  // no selection. The match on DEF is exact and case-sensitive.
  proveedor_->setCurrentIndex(def >= 0 ? def : (codigos.isEmpty() ? -1 : 0));
  resize(420, 170);
}

void frmNuevoPagoInsumos::bGenerarPago_Click() {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return;
  // Repeats the cleanup of editingFinished, which may not have run if the button was pressed by
  // its shortcut while the box kept the focus.
  descripcion_->setText(descripcion_->text().toUpper().trimmed());
  PagoInsumos p;
  p.idCompania = Servicio<ServiciosCompania>()->DatosCompania().idCompania;
  p.RealizadoPor = UsuarioActual::nombre();
  p.idProveedor = proveedor_->currentText();
  p.Detalles = descripcion_->text();
  p.Insumos = insumos_;
  // Pagar fills these locals, and they reach idPago_ and pagadas_ on Hecho alone, so a refused or
  // failed payment leaves idPago() at 0.
  qint32 id = 0;
  qint32 n = 0;
  const QString titulo = QApplication::applicationName();
  switch (AlmacenPagoInsumos(*db).Pagar(p, id, n)) {
    case AlmacenPagoInsumos::Resultado::Hecho:
      idPago_ = id;
      pagadas_ = n;
      hide();
      return;
    case AlmacenPagoInsumos::Resultado::SinProveedor:
      ServicioMensajes::MsgBox(QStringLiteral("Favor seleccione el proveedor"), vb::Exclamation, titulo);
      proveedor_->setFocus(Qt::OtherFocusReason);
      return;
    case AlmacenPagoInsumos::Resultado::ProveedorInexistente:
      ServicioMensajes::MsgBox(QStringLiteral("No se encontró el proveedor ") + p.idProveedor.trimmed(),
                               vb::Exclamation, titulo);
      proveedor_->setFocus(Qt::OtherFocusReason);
      return;
    // Trying again with the same lines would not help, so the window closes here, whereas the
    // provider errors keep it open for another choice. The flag is set before hide(), so it is
    // ready when the opener regains control.
    case AlmacenPagoInsumos::Resultado::NadaQuePagar:
    case AlmacenPagoInsumos::Resultado::SinLineas:
      ServicioMensajes::MsgBox(QStringLiteral("Ninguno de los insumos tildados puede pagarse: ya fueron pagados o su "
                                              "costo dejó de ser definitivo. No se generó el pago"),
                               vb::Exclamation, titulo);
      nadaQuePagar_ = true;
      hide();
      return;
    // The window stays open with its entries, and the user may try again.
    case AlmacenPagoInsumos::Resultado::Fallido:
      ServicioMensajes::MsgBox(QStringLiteral("Error al generar pago"), vb::Exclamation, titulo);
      return;
  }
}

void frmNuevoPagoInsumos::bCancelar_Click() { hide(); }

void frmNuevoPagoInsumos::reject() { bCancelar_Click(); }

// The title bar takes the same path as the button; the results are left untouched.
void frmNuevoPagoInsumos::closeEvent(QCloseEvent* e) {
  bCancelar_Click();
  e->accept();
}
