/*
 * Edits a copy of a sale's retention voucher and gives it back through Comprobante. The
 * constructor shows the sale's figures read-only, fills the inputs and joins them with signals:
 * the chosen document sets the shown invoice and date, the check box shows or hides the voucher
 * fields, and the number can move the period. Accepting builds the record from the widgets and
 * closes only if Validar finds no objection. The order of the constructor's last steps matters,
 * because setting the widgets fires those same signals.
 */
#include "comunes/ui/frmEstablecerComprobanteVenta.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

#include "mensajes/ServicioMensajes.h"
#include "ui/BalonesEdicion.h"

namespace {

// Kept in calendar order: the combo's index plus one is the month number.
const char* const kMeses[] = {"Enero", "Febrero", "Marzo",     "Abril",   "Mayo",      "Junio",
                              "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};

}  // namespace

frmEstablecerComprobanteVenta::frmEstablecerComprobanteVenta(const ComprobanteRetencionVenta& c, QWidget* parent)
    : QDialog(parent), c_(c) {
  setObjectName(QStringLiteral("frmEstablecerComprobanteVenta"));
  setWindowTitle(QStringLiteral("Asignar comprobante de retención a esta venta"));
  auto* datos = new QFormLayout;
  const char* const etiquetas[] = {"Código Venta:", "Fecha Venta:", "Cliente:",  "Factura:",
                                   "Subtotal:",     "Impuestos:",   "Gran total:"};
  // Box 3, the invoice, is not filled with the others; ElegirDocumento writes it once a document
  // is chosen.
  for (int i = 0; i < 7; ++i) {
    d_[i] = new QLineEdit(this);
    d_[i]->setObjectName(QStringLiteral("txtD%1").arg(i));
    d_[i]->setReadOnly(true);
    datos->addRow(QString::fromUtf8(etiquetas[i]), d_[i]);
  }
  d_[0]->setText(QString::number(c.idVenta));
  d_[1]->setText(c.FechaValidacion.isValid() ? c.FechaValidacion.date().toString(QStringLiteral("dd/MM/yyyy"))
                                             : QString());
  d_[2]->setText(c.Cliente);
  d_[4]->setText(c.SubTotal.toString());
  d_[5]->setText(c.Impuestos.toString());
  d_[6]->setText(c.GranTotal.toString());

  // With both an invoice and a credit note, the user picks the one the
  // voucher covers.
  documento_ = new QComboBox(this);
  documento_->setObjectName(QStringLiteral("cmbDocumento"));
  if (c.Factura.Existe)
    documento_->addItem(QStringLiteral("Factura ") + c.Factura.Texto(), ComprobanteRetencionVenta::kFactura);
  if (c.NotaCredito.Existe)
    documento_->addItem(QStringLiteral("Nota de crédito ") + c.NotaCredito.Texto(),
                        ComprobanteRetencionVenta::kNotaCredito);
  // findData gives -1 when the stored type is not on offer, and the first entry is then taken.
  // With no documents the combo stays empty at index -1.
  documento_->setCurrentIndex(qMax(0, documento_->findData(c.TipoElegido)));
  // With one document or none there is nothing to choose, so the combo is hidden.
  documento_->setVisible(documento_->count() > 1);
  datos->addRow(QString(), documento_);

  marca_ = new QCheckBox(QStringLiteral("Establecer Comprobante de Retención para esta Venta"), this);
  marca_->setObjectName(QStringLiteral("Check1"));
  numero_ = new QLineEdit(this);
  numero_->setObjectName(QStringLiteral("txtNumeroComprobante"));
  numero_->setMaxLength(static_cast<int>(ComprobanteRetencionVenta::kLongitudNumero));
  // The pattern limits typing to digits but also accepts an empty or short number; whether the
  // voucher may be saved is left to Validar.
  numero_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), numero_));
  mes_ = new QComboBox(this);
  mes_->setObjectName(QStringLiteral("cmbMes"));
  for (const char* m : kMeses) mes_->addItem(QString::fromLatin1(m));
  anno_ = new QSpinBox(this);
  anno_->setObjectName(QStringLiteral("txtPeriodoAnno"));
  // setValue holds a year to this range, so a period in 1998 would show as 1999.
  anno_->setRange(1999, 3000);
  fecha_ = new QDateEdit(this);
  fecha_->setObjectName(QStringLiteral("dtFecha"));
  fecha_->setCalendarPopup(true);
  fecha_->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));

  auto* comprobante = new QFormLayout;
  auto* lNumero = new QLabel(QStringLiteral("Comprobante:"), this);
  auto* lPeriodo = new QLabel(QStringLiteral("Periodo:"), this);
  auto* lFecha = new QLabel(QStringLiteral("Fecha Factura:"), this);
  auto* periodo = new QHBoxLayout;
  periodo->addWidget(mes_);
  periodo->addWidget(anno_);
  comprobante->addRow(lNumero, numero_);
  comprobante->addRow(lPeriodo, periodo);
  comprobante->addRow(lFecha, fecha_);
  // The labels are listed with their inputs so that no caption is left behind when the fields are
  // hidden. The month and the year are listed singly because the layout holding them is not a
  // widget.
  camposComprobante_ = {lNumero, lPeriodo, lFecha, numero_, mes_, anno_, fecha_};

  aceptar_ = new QPushButton(QStringLiteral("&Aceptar"), this);
  cancelar_ = new QPushButton(QStringLiteral("&Cancelar"), this);
  auto* b = new QHBoxLayout;
  b->addStretch(1);
  b->addWidget(aceptar_);
  b->addWidget(cancelar_);
  auto* v = new QVBoxLayout(this);
  v->addLayout(datos);
  v->addWidget(marca_);
  v->addLayout(comprobante);
  v->addLayout(b);

  // Connected after the combo is filled, so filling it does not call the slot; the constructor
  // calls it once by hand below.
  connect(documento_, &QComboBox::currentIndexChanged, this, &frmEstablecerComprobanteVenta::ElegirDocumento);
  connect(marca_, &QCheckBox::toggled, this, &frmEstablecerComprobanteVenta::MostrarCamposComprobante);
  // A number that names a year and a month moves the period to them.
  connect(numero_, &QLineEdit::textChanged, this, [this](const QString& t) {
    QDate p;
    if (ComprobanteRetencionVenta::PeriodoDeNumero(t, p)) EstablecerPeriodo(p);
  });
  connect(aceptar_, &QPushButton::clicked, this, &frmEstablecerComprobanteVenta::bAceptar_Click);
  connect(cancelar_, &QPushButton::clicked, this, &QDialog::reject);

  ElegirDocumento(documento_->currentIndex());
  marca_->setChecked(c.Establecer);
  // toggled fires only on a change, and the box starts unchecked, so without this call a sale with
  // no voucher would open with the fields showing.
  MostrarCamposComprobante(c.Establecer);
  // Goes in before the period, because a change of text runs the handler above and may move the
  // month and year.
  numero_->setText(c.Numero);
  // The stored period stands over the one the number names.
  EstablecerPeriodo(c.Periodo.isValid() ? c.Periodo : QDate::currentDate());
}

// An index of -1, from an empty combo, changes nothing. The choice is kept in c_, from where
// Comprobante carries it to the caller.
void frmEstablecerComprobanteVenta::ElegirDocumento(int indice) {
  if (indice < 0) return;
  c_.TipoElegido = documento_->itemData(indice).toInt();
  d_[3]->setText(c_.Elegido().Texto());
  const QDate f = c_.Elegido().Fecha.date();
  // A document without a valid date leaves the picker as it was.
  if (f.isValid()) fecha_->setDate(f);
}

void frmEstablecerComprobanteVenta::MostrarCamposComprobante(bool mostrar) {
  for (QWidget* w : camposComprobante_) w->setVisible(mostrar);
  if (mostrar) numero_->setFocus();
}

// Month 5 of 2023 selects index 4 and year 2023; the day is dropped, and an invalid date changes
// nothing.
void frmEstablecerComprobanteVenta::EstablecerPeriodo(const QDate& d) {
  if (!d.isValid()) return;
  mes_->setCurrentIndex(d.month() - 1);
  anno_->setValue(d.year());
}

// The period is given as the first day of its month, so March 2024 is 2024-03-01 whatever day the
// stored period had.
QDate frmEstablecerComprobanteVenta::PeriodoSeleccionado() const {
  return QDate(anno_->value(), mes_->currentIndex() + 1, 1);
}

// Starts from c_ so that the fields with no input here, such as idVenta and the amounts, come back
// unchanged.
ComprobanteRetencionVenta frmEstablecerComprobanteVenta::Comprobante() const {
  ComprobanteRetencionVenta c = c_;
  c.Establecer = marca_->isChecked();
  c.Numero = numero_->text().trimmed();
  c.Periodo = PeriodoSeleccionado();
  c.FechaDocumento = fecha_->date();
  return c;
}

// An empty reason means the record is accepted. Otherwise the balloon points at the number,
// whatever the reason, and the dialog stays open.
void frmEstablecerComprobanteVenta::bAceptar_Click() {
  const QString motivo = ComprobanteRetencionVenta::Validar(Comprobante());
  if (!motivo.isEmpty()) {
    BalonesEdicion::XP_MessageBoxBalon(numero_, motivo, QStringLiteral("Error de validación"), vb::Exclamation);
    return;
  }
  accept();
}
