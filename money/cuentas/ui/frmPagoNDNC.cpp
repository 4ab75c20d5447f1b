#include "cuentas/ui/frmPagoNDNC.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "mensajes/ServicioMensajes.h"
#include "taxes/ImpuestoEnCentimos.h"
#include "taxes/clsImpuesto.h"
#include "taxes/ui/frmDesgloseImpuesto.h"
#include "ui/CamposFormulario.h"
#include "ui/FiltroCampos.h"
#include "ui/ventanas/IconosForm.h"

namespace {

Monto valorDe(QLineEdit* caja) { return Monto::leer(CamposFormulario::textoDe(caja)).value_or(Monto()); }

QLineEdit* soloMuestra(QLineEdit* caja) {
  caja->setReadOnly(true);
  caja->setFocusPolicy(Qt::NoFocus);
  return caja;
}

}  // namespace

frmPagoNDNC::frmPagoNDNC(clsDB* db, QWidget* parent) : QDialog(parent), db_(db) {
  setObjectName(QStringLiteral("frmPagoNDNC"));
  construir();
  IconosForm::EstablecerIconoFormulario(this);
  editarDesglose = [this](clsImpuesto& motor) {
    frmDesgloseImpuesto::FormularioDesgloseImpuestoGlobal(motor, false, false, db_, this);
  };
  Recalcular(false, false);
}

void frmPagoNDNC::construir() {
  setWindowTitle(QStringLiteral("Detalles del movimiento"));
  filtro_ = new FiltroCampos(this);
  auto* l = new QVBoxLayout(this);
  auto* g = new QGridLayout;
  l->addLayout(g);
  auto caja = [this](const char* nombre) {
    auto* c = new QLineEdit(this);
    c->setObjectName(QLatin1String(nombre));
    return c;
  };
  txtDescripcion_ = caja("txtDescripcion");
  txtDescripcion_->setMaxLength(255);
  txtDescripcion_->setMinimumWidth(320);
  txtMonto_ = caja("txtMonto");
  txtImpuesto_ = soloMuestra(caja("txtImpuesto"));
  txtTotal_ = soloMuestra(caja("txtTotal"));
  txtResta_ = soloMuestra(caja("txtResta"));
  for (QLineEdit* c : {txtMonto_, txtImpuesto_, txtTotal_, txtResta_}) filtro_->moneda(c, 2);
  // Only an amount above 0 is taken.
  filtro_->limitesMoneda(txtMonto_, true, Monto());
  filtro_->resaltarAlEntrar(txtMonto_);
  filtro_->resaltarAlEntrar(txtDescripcion_);
  filtro_->alValidar(txtMonto_, [this](QWidget*, bool& cancelar) { validarMonto(cancelar); });
  filtro_->alValidar(txtDescripcion_, [this](QWidget*, bool&) { validarDescripcion(); });
  connect(filtro_, &FiltroCampos::modificado, this, [this](QWidget* c) {
    if (c == txtMonto_) modificado_ = true;
  });
  // Enter moves on as Tab does.
  connect(txtMonto_, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
  connect(txtDescripcion_, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });

  bAbrirImpuesto_ = new QPushButton(QStringLiteral("..."), this);
  bAbrirImpuesto_->setObjectName(QStringLiteral("bAbrirImpuesto"));
  bAbrirImpuesto_->setToolTip(QStringLiteral("Desglose de impuestos"));
  bQuitarImpuesto_ = new QPushButton(QStringLiteral("X"), this);
  bQuitarImpuesto_->setObjectName(QStringLiteral("bQuitarImpuesto"));
  bQuitarImpuesto_->setToolTip(QStringLiteral("Quitar impuesto"));
  for (QPushButton* b : {bAbrirImpuesto_, bQuitarImpuesto_}) {
    b->setAutoDefault(false);
    b->setFixedWidth(32);
  }
  auto* impuesto = new QHBoxLayout;
  impuesto->addWidget(txtImpuesto_);
  impuesto->addWidget(bAbrirImpuesto_);
  impuesto->addWidget(bQuitarImpuesto_);

  g->addWidget(new QLabel(QStringLiteral("Concepto:"), this), 0, 0);
  g->addWidget(txtDescripcion_, 0, 1);
  g->addWidget(new QLabel(QStringLiteral("Monto: "), this), 1, 0);
  g->addWidget(txtMonto_, 1, 1);
  g->addWidget(new QLabel(QStringLiteral("Impuesto:"), this), 2, 0);
  g->addLayout(impuesto, 2, 1);
  g->addWidget(new QLabel(QStringLiteral("Total General:"), this), 3, 0);
  g->addWidget(txtTotal_, 3, 1);
  // A box kept for the layout's sake: nothing fills it.
  auto* resta = new QLabel(QStringLiteral("Resta:"), this);
  g->addWidget(resta, 4, 0);
  g->addWidget(txtResta_, 4, 1);
  resta->hide();
  txtResta_->hide();

  auto* b = new QHBoxLayout;
  bGuardar_ = new QPushButton(QStringLiteral("&Guardar"), this);
  bGuardar_->setObjectName(QStringLiteral("bGuardar"));
  bGuardar_->setAutoDefault(false);
  bCancelar_ = new QPushButton(QStringLiteral("&Cancelar"), this);
  bCancelar_->setObjectName(QStringLiteral("bCancelar"));
  bCancelar_->setAutoDefault(false);
  bCancelar_->setProperty("CausesValidation", false);
  b->addStretch();
  b->addWidget(bGuardar_);
  b->addWidget(bCancelar_);
  l->addLayout(b);
  connect(bGuardar_, &QPushButton::clicked, this, [this] { bGuardar_Click(); });
  connect(bCancelar_, &QPushButton::clicked, this, [this] { bCancelar_Click(); });
  connect(bAbrirImpuesto_, &QPushButton::clicked, this, [this] { bAbrirImpuesto_Click(); });
  connect(bQuitarImpuesto_, &QPushButton::clicked, this, [this] { bQuitarImpuesto_Click(); });
}

void frmPagoNDNC::EstablecerClaseIVA(clsImpuesto* impuesto) {
  impuesto_obj_ = impuesto;
  Recalcular(true, true);
}

void frmPagoNDNC::Recalcular(bool recalcular, bool resetear) {
  if (recalcular) {
    if (!impuesto_obj_) {
      monto_ = impuesto_ = total_ = Monto();
    } else if (sinImpuesto_) {
      impuesto_ = Monto();
      total_ = monto_;
    } else {
      // The tax object holds the amounts with the note's sign.
      impuesto_obj_->EstablecerMontoGlobal(signo_ < 0 ? -monto_ : monto_, resetear);
      // Each class's tax to its own cents, as the note's rows keep it.
      impuesto_ = ImpuestoEnCentimos::DelDocumento(*impuesto_obj_, ImpuestoEnCentimos::DecimalesMoneda());
      total_ = monto_ + (signo_ < 0 ? -impuesto_ : impuesto_);
    }
  }
  CamposFormulario::Valor_CampoMoneda(txtMonto_, monto_);
  CamposFormulario::Valor_CampoMoneda(txtImpuesto_, impuesto_ < Monto() ? -impuesto_ : impuesto_);
  CamposFormulario::Valor_CampoMoneda(txtTotal_, total_);
}

void frmPagoNDNC::EstablecerValoresPredeterminados(const Monto& monto, const QString& descripcion, bool sinImpuesto,
                                                  bool esCredito, bool obligarImpuesto) {
  // The side is settled before anything is computed, so the tax object
  // holds the note's sign from the start.
  signo_ = esCredito ? 1 : -1;
  txtDescripcion_->setText(descripcion);
  monto_ = monto;
  Recalcular(true, true);
  if (sinImpuesto) {
    sinImpuesto_ = true;
    if (impuesto_obj_) impuesto_obj_->ResetearRenglones();
    impuesto_ = Monto();
    total_ = monto_;
    bAbrirImpuesto_->setEnabled(false);
    bQuitarImpuesto_->setEnabled(false);
  }
  if (obligarImpuesto) bQuitarImpuesto_->setEnabled(false);
  Recalcular(false, false);
}

void frmPagoNDNC::bAbrirImpuesto_Click() {
  if (!impuesto_obj_ || !bAbrirImpuesto_->isEnabled()) return;
  if (editarDesglose) editarDesglose(*impuesto_obj_);
  Recalcular(true, false);
}

void frmPagoNDNC::bQuitarImpuesto_Click() {
  if (!impuesto_obj_ || !bQuitarImpuesto_->isEnabled()) return;
  impuesto_obj_->ResetearRenglones();
  Recalcular(true, false);
}

void frmPagoNDNC::validarMonto(bool& cancelar) {
  const Monto tecleado = valorDe(txtMonto_);
  if (tecleado <= Monto()) {
    cancelar = true;
    return;
  }
  const bool otro = tecleado != monto_;
  monto_ = tecleado;
  // A new amount puts the whole tax back on the default tax.
  if (modificado_ || otro) {
    modificado_ = false;
    Recalcular(true, true);
  }
}

bool frmPagoNDNC::ValidarMonto() { return filtro_->validar(txtMonto_); }

void frmPagoNDNC::validarDescripcion() { txtDescripcion_->setText(txtDescripcion_->text().trimmed().toUpper()); }

bool frmPagoNDNC::Local_GuardarRegistro(bool avisarError) {
  validarDescripcion();
  if (txtDescripcion_->text().isEmpty()) {
    if (avisarError) {
      txtDescripcion_->setFocus();
      CamposFormulario::mostrarGlobo(txtDescripcion_, QStringLiteral("Debe ingresar un valor en el campo Descripción"),
                                     windowTitle(), vb::Exclamation);
    }
    return false;
  }
  // An amount of 0 (or below) is no note.
  if (monto_ <= Monto() || total_ <= Monto()) {
    if (avisarError) {
      txtMonto_->setFocus();
      filtro_->validar(txtMonto_);
    }
    return false;
  }
  aceptar_ = true;
  return true;
}

void frmPagoNDNC::bGuardar_Click() {
  // What is typed in the amount box counts before saving.
  if (txtMonto_->hasFocus() && !filtro_->validar(txtMonto_)) return;
  if (Local_GuardarRegistro(true)) accept();
}

void frmPagoNDNC::bCancelar_Click() {
  aceptar_ = false;
  reject();
}

void frmPagoNDNC::DevolverValores(QString& descripcion, Monto& monto, Monto& total, Monto& baseRetencionMonto,
                                  Monto& retencionMonto) const {
  descripcion = txtDescripcion_->text();
  monto = monto_;
  total = total_;
  baseRetencionMonto = Monto();
  retencionMonto = Monto();
}

bool frmPagoNDNC::Solicitar(bool mostrar) {
  aceptar_ = false;
  if (!mostrar) return Local_GuardarRegistro(false);
  exec();
  return aceptar_;
}
