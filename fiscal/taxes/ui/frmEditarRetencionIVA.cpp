/*
 * Lets the user choose a withholding scheme for an existing sale or account movement and apply it.
 * A caller opens the document with idVenta or idCuenta, which fills the window from the editor;
 * aceptar then passes the chosen scheme back to that editor, which does the work. seAcepto_
 * records whether the last attempt succeeded.
 */
#include "taxes/ui/frmEditarRetencionIVA.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "formato/FormatoValores.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "taxes/ImpuestoAplicacion.h"
#include "ui/ventanas/IconosForm.h"

namespace {

QString dinero(const Monto& m) { return FormatoValores::formatear(m, QStringLiteral("#,##0.00")); }

// Falls back to "IVA" when there is no application, no engine, or the engine answers with an empty
// text or "N/A", so the title always names a tax.
QString siglasAplicacion() {
  Aplicacion* a = AplicacionActual::get();
  IImpuesto* i = a ? a->clsImpuesto() : nullptr;
  const QString s = i ? i->SiglasPredeterminadas() : QString();
  return s.isEmpty() || s == QLatin1String("N/A") ? QStringLiteral("IVA") : s;
}

}  // namespace

// The editor works on the dereferenced pointer, so either the argument or the application's
// database has to exist. The lists stay empty until a document is opened.
frmEditarRetencionIVA::frmEditarRetencionIVA(clsDB* db, QWidget* parent)
    : QDialog(parent), db_(db ? db : Core::BaseDatosAplicacion()), editor_(*db_) {
  setObjectName(QStringLiteral("frmEditarRetencionIVA"));
  construir();
  IconosForm::EstablecerIconoFormulario(this);
}

void frmEditarRetencionIVA::construir() {
  setWindowTitle(QStringLiteral("Editar retención de ") + siglasAplicacion());
  auto* l = new QVBoxLayout(this);
  auto* e = new QHBoxLayout;
  cmbEsquemaRetencion_ = new QComboBox;
  cmbEsquemaRetencion_->setObjectName(QStringLiteral("cmbEsquemaRetencion"));
  e->addWidget(new QLabel(QStringLiteral("Seleccionar retención a establecer:")));
  e->addWidget(cmbEsquemaRetencion_);
  l->addLayout(e);
  lvRete_ = new QTreeWidget;
  lvRete_->setObjectName(QStringLiteral("lvRete"));
  lvRete_->setRootIsDecorated(false);
  lvRete_->setHeaderLabels({QStringLiteral("Código"), QStringLiteral("Alícuota"), QStringLiteral("Impuesto"),
                            QStringLiteral("Alícuota Ret."), QStringLiteral("Retenido")});
  l->addWidget(lvRete_);
  auto* b = new QHBoxLayout;
  bAsignarComprobante_ = new QPushButton(QStringLiteral("Asignar C&omprobante Retención"));
  bAsignarComprobante_->setObjectName(QStringLiteral("bAsignarComprobante"));
  bAceptar_ = new QPushButton(QStringLiteral("&Aceptar"));
  bAceptar_->setObjectName(QStringLiteral("bAceptar"));
  bCancelar_ = new QPushButton(QStringLiteral("&Cancelar"));
  bCancelar_->setObjectName(QStringLiteral("bCancelar"));
  b->addWidget(bAsignarComprobante_);
  b->addStretch();
  // Keeps Enter from pressing a button, so the withholding is not applied by a stray key.
  for (QPushButton* x : {bAsignarComprobante_, bAceptar_, bCancelar_}) x->setAutoDefault(false);
  b->addWidget(bAceptar_);
  b->addWidget(bCancelar_);
  l->addLayout(b);
  connect(bAceptar_, &QPushButton::clicked, this, [this] { aceptar(); });
  connect(bCancelar_, &QPushButton::clicked, this, [this] { reject(); });
  // Runs only for a document the editor reports as having a voucher, and only if the opener
  // supplied the callback.
  connect(bAsignarComprobante_, &QPushButton::clicked, this, [this] {
    if (editor_.ConComprobante() && asignarComprobante) asignarComprobante(editor_.Documento());
  });
}

// If the sale cannot be opened the window keeps what it showed before.
void frmEditarRetencionIVA::idVenta(qint32 id) {
  if (editor_.AbrirVenta(id)) cargar();
}

void frmEditarRetencionIVA::idCuenta(qint32 id) {
  if (editor_.AbrirMovimiento(id)) cargar();
}

// Rebuilds the window from the document just opened, so it can be called again for another one.
// The first scheme offered is preselected.
void frmEditarRetencionIVA::cargar() {
  cmbEsquemaRetencion_->clear();
  cmbEsquemaRetencion_->addItems(editor_.Esquemas());
  if (cmbEsquemaRetencion_->count() > 0) cmbEsquemaRetencion_->setCurrentIndex(0);
  bAsignarComprobante_->setVisible(editor_.ConComprobante());
  lvRete_->clear();
  const QLocale l;
  for (const EditorRetencionIVA::Fila& f : editor_.Filas()) {
    auto* it = new QTreeWidgetItem(lvRete_);
    it->setText(0, f.idImpuesto);
    it->setText(1, u' ' + f.alicuota.textoPorcentaje(l));
    it->setText(2, u' ' + dinero(f.impuesto));
    // Rate and amount withheld are optional: a missing value shows as a blank, which keeps it
    // apart from a real zero.
    it->setText(3, f.alicuotaRetencion ? u' ' + f.alicuotaRetencion->textoPorcentaje(l) : QStringLiteral(" "));
    it->setText(4, f.retenido ? u' ' + dinero(*f.retenido) : QStringLiteral(" "));
  }
}

void frmEditarRetencionIVA::aceptar() {
  // Cleared first, so a failed attempt never leaves the result of an earlier one behind.
  seAcepto_ = false;
  QString motivo;
  const QString esquema = cmbEsquemaRetencion_->currentText().trimmed();
  // The messages come after the transaction has ended either way.
  if (editor_.Aplicar(esquema.isEmpty() ? QStringLiteral("DEF") : esquema, motivo)) {
    seAcepto_ = true;
    ServicioMensajes::MsgBox(QString::fromUtf8("Retenciones establecidas con éxito"), vb::Information, QString());
    accept();
    return;
  }
  const QString texto = QString::fromUtf8("No se pudo establecer retención");
  // The reason is appended only when it adds something: a motivo of "X" gives "No se pudo
  // establecer retención: X", while an empty or identical one shows the plain text once. The
  // window stays open for another try.
  ServicioMensajes::MsgBox(motivo.isEmpty() || motivo == texto ? texto : texto + QStringLiteral(": ") + motivo,
                           vb::Exclamation, QString());
}

void frmEditarRetencionIVA::closeEvent(QCloseEvent* e) {
  // The title bar's close is Cancelar.
  reject();
  e->accept();
}
