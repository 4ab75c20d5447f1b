/*
 * Shows the bank movements that match a reference in a modal list and turns the button the user
 * presses into a yes or no. Confirmar is the whole path: it builds the dialog, fills it through
 * PrepararForm, skips showing it when there are no rows, and otherwise runs it until one of the
 * two button slots hides it. The answer travels in seAcepto_, which starts false, and not in the
 * result of exec().
 */
#include "bancos/ui/frmBancosElementosDuplicados.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "fichas/UtilidadesFicha.h"
#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "campos/AjustesCampos.h"
#include "clsZelVuzazir.h"
#include "diseno/ui/MemoriaVentana.h"
#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "formato/FormatoValores.h"
#include "ui/ventanas/IconosForm.h"

namespace {

// The values are the list's column indexes, so the header labels and kAnchos must keep this same
// order; a column added here needs an entry in both.
enum Columna { kCodigo, kFecha, kCuenta, kTipo, kMonto, kDocumento, kBeneficiario, kDetalles };

// Twips of the list's default widths, at 15 a pixel.
const QList<int> kAnchos = {1440 / 15, 1065 / 15, 2280 / 15, 1035 / 15, 1200 / 15, 1440 / 15, 3089 / 15, 3915 / 15};

}  // namespace

frmBancosElementosDuplicados::frmBancosElementosDuplicados(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmBancosElementosDuplicados"));
  setProperty(ZelC_ConfiguracionesVentana::kPropiedadTag, QStringLiteral("frmBancosElementosDuplicados"));
  setWindowTitle(QStringLiteral("Chequeo de movimientos bancarios duplicados"));
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), true);

  label_ = new QLabel(
      QString::fromUtf8("Los siguientes movimientos coinciden con la referencia introducida. Favor verifique que no "
                        "se trate de un movimiento duplicado."),
      this);
  label_->setObjectName(QStringLiteral("Label1"));
  label_->setWordWrap(true);

  lvCuentas_ = new QTreeWidget(this);
  lvCuentas_->setObjectName(QStringLiteral("lvCuentas"));
  lvCuentas_->setProperty(ZelC_ConfiguracionesVentana::kPropiedadTag, QStringLiteral("lvBcoDuplicado"));
  lvCuentas_->setRootIsDecorated(false);
  lvCuentas_->setUniformRowHeights(true);
  lvCuentas_->setAllColumnsShowFocus(true);
  lvCuentas_->setHeaderLabels({QString::fromUtf8("Código"), QStringLiteral("Fecha"), QStringLiteral("Cuenta"),
                               QStringLiteral("Tipo"), QStringLiteral("Monto"), QStringLiteral("Documento"),
                               QStringLiteral("Beneficiario"), QStringLiteral("Detalles")});
  lvCuentas_->headerItem()->setTextAlignment(kMonto, Qt::AlignRight | Qt::AlignVCenter);
  for (int i = 0; i < kAnchos.size(); ++i) lvCuentas_->setColumnWidth(i, kAnchos[i]);

  bContinuar_ = new QPushButton(QString::fromUtf8("&Continuar con la Operación"), this);
  bContinuar_->setObjectName(QStringLiteral("bContinuar"));
  bCancelar_ = new QPushButton(QString::fromUtf8("Cancel&ar la Operación"), this);
  bCancelar_->setObjectName(QStringLiteral("bCancelar"));
  // Going on must be chosen: Enter alone does not do it.
  bContinuar_->setAutoDefault(false);
  bCancelar_->setDefault(true);
  connect(bContinuar_, &QPushButton::clicked, this, &frmBancosElementosDuplicados::bContinuar_Click);
  connect(bCancelar_, &QPushButton::clicked, this, &frmBancosElementosDuplicados::bCancelar_Click);

  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  botones->addWidget(bContinuar_);
  botones->addWidget(bCancelar_);
  auto* todo = new QVBoxLayout(this);
  todo->addWidget(label_);
  todo->addWidget(lvCuentas_, 1);
  todo->addLayout(botones);
  resize(1100, 360);

  // Installed once the columns exist. It gets the same kAnchos that set the widths above, so a
  // changed default needs editing in one place only.
  MemoriaVentana::Instalar(this)->RecordarLista(lvCuentas_, kAnchos);
}

frmBancosElementosDuplicados::~frmBancosElementosDuplicados() = default;

// Clears the list first, so a second call replaces the rows instead of adding to them. An empty
// vector is valid: it leaves no rows, which HayMovimientos then reports.
bool frmBancosElementosDuplicados::PrepararForm(const QString& texto, const std::vector<MovimientoBanco>& encontrados) {
  texto_ = texto;
  lvCuentas_->clear();
  const QString mascaraFecha = AplicacionActual::mascaraFechaCorta();
  const QString mascaraMonto = AjustesCampos::regionales().sDefaultMascaraMoneda;
  QList<QTreeWidgetItem*> filas;
  filas.reserve(static_cast<qsizetype>(encontrados.size()));
  for (const MovimientoBanco& m : encontrados) {
    auto* f = new QTreeWidgetItem;
    f->setText(kCodigo, QString::number(m.idMovimiento));
    // The cell shows the plain number while its user data holds a key with an underscore: movement
    // 57 reads "57" and carries "_57".
    f->setData(kCodigo, Qt::UserRole, QStringLiteral("_") + QString::number(m.idMovimiento));
    f->setText(kFecha, FormatoValores::formatear(m.Fecha, mascaraFecha));
    f->setText(kCuenta, m.idCB);
    f->setText(kTipo, m.idOperacionBanco);
    f->setText(kMonto, UtilidadesFicha::FormatearMonto(m.Monto, false, false, mascaraMonto));
    f->setTextAlignment(kMonto, Qt::AlignRight | Qt::AlignVCenter);
    f->setText(kDocumento, m.Documento);
    f->setText(kBeneficiario, m.Beneficiario);
    f->setText(kDetalles, m.InfoAdic);
    filas.append(f);
  }
  // The rows are gathered first and added in one call; from here on the tree owns and deletes
  // them.
  lvCuentas_->addTopLevelItems(filas);
  return true;
}

bool frmBancosElementosDuplicados::HayMovimientos() const { return lvCuentas_->topLevelItemCount() > 0; }

// Hiding a modal dialog ends its exec() loop, which is how control returns to Confirmar; the flag
// must hold the answer by then.
void frmBancosElementosDuplicados::bContinuar_Click() {
  seAcepto_ = true;
  hide();
}

// Also the target of reject(), so Escape and the window's close box end here and give the
// operation up.
void frmBancosElementosDuplicados::bCancelar_Click() {
  seAcepto_ = false;
  hide();
}

bool frmBancosElementosDuplicados::Confirmar(QWidget* dueno, const QString& referencia,
                                             const std::vector<MovimientoBanco>& encontrados) {
  frmBancosElementosDuplicados f(dueno);
  if (!f.PrepararForm(referencia, encontrados)) return false;
  // Without rows there is nothing to ask, so the operation goes on and no window appears.
  if (!f.HayMovimientos()) return true;
  f.exec();
  return f.SeAcepto();
}
