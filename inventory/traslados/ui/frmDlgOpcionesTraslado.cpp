/*
 * Asks how prices travel with an export and remembers the answer. The constructor builds the boxes
 * and then loads their stored state; Pedir runs the dialog and reads seAcepto_, not the dialog's
 * result code, to decide whether the boxes count. Every way out goes through one of the two button
 * handlers, since reject is routed to the cancel one.
 */
#include "traslados/ui/frmDlgOpcionesTraslado.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "opciones/ui/ControlesOpciones.h"
#include "ui/ventanas/IconosForm.h"

frmDlgOpcionesTraslado::frmDlgOpcionesTraslado(clsDB& db, QWidget* parent) : QDialog(parent), db_(db) {
  setObjectName(QStringLiteral("frmDlgOpcionesTraslado"));
  setWindowTitle(QString::fromUtf8("Opciones de traslado electrónico"));
  IconosForm::EstablecerIconoFormulario(this);

  const char* textos[] = {"Incluir precios de Venta", "Eliminar precios del otro punto que no aparezcan aquí"};
  for (int i = 0; i < 2; ++i) {
    auto* c = new QCheckBox(QString::fromUtf8(textos[i]), this);
    c->setObjectName(QStringLiteral("chk_%1").arg(i));
    chk_[static_cast<size_t>(i)] = c;
    ControlesOpciones::EnterComoTab(c);
  }
  connect(chk(kIncluirPrecios), &QCheckBox::toggled, this, [this] { habilitarEliminar(); });

  bAceptar_ = new QPushButton(QStringLiteral("&Aceptar"), this);
  bAceptar_->setObjectName(QStringLiteral("bAceptar"));
  bAceptar_->setProperty(ZelC_ConfiguracionesVentana::kPropiedadTag, QStringLiteral("101"));
  bCancelar_ = new QPushButton(QStringLiteral("&Cancelar"), this);
  bCancelar_->setObjectName(QStringLiteral("bCancelar"));
  bCancelar_->setProperty(ZelC_ConfiguracionesVentana::kPropiedadTag, QStringLiteral("102"));
  // Enter in a box moves on; only a button accepts or cancels.
  for (QPushButton* b : {bAceptar_, bCancelar_}) {
    b->setAutoDefault(false);
    b->setDefault(false);
  }
  connect(bAceptar_, &QPushButton::clicked, this, &frmDlgOpcionesTraslado::bAceptar_Click);
  connect(bCancelar_, &QPushButton::clicked, this, &frmDlgOpcionesTraslado::bCancelar_Click);

  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  botones->addWidget(bAceptar_);
  botones->addWidget(bCancelar_);
  auto* todo = new QVBoxLayout(this);
  todo->addWidget(chk(kIncluirPrecios));
  todo->addWidget(chk(kEliminarPrecios));
  todo->addSpacing(8);
  todo->addLayout(botones);
  todo->setSizeConstraint(QLayout::SetFixedSize);
  setMinimumWidth(420);

  ZelC_ConfiguracionesVentana::CargarTextosRecursos(this);
  seAcepto_ = false;
  // Loaded last, because it needs both boxes in place and the toggled connection made.
  LeerVariablesPrecio();
}

frmDlgOpcionesTraslado::~frmDlgOpcionesTraslado() = default;

void frmDlgOpcionesTraslado::LeerVariablesPrecio() {
  const ExportacionTraslado::CasillasPrecio c = ExportacionTraslado::LeerVariablesPrecio(db_);
  chk(kIncluirPrecios)->setChecked(c.IncluirPrecios);
  chk(kEliminarPrecios)->setChecked(c.EliminarPrecios);
  // Called explicitly because toggled is not emitted when setChecked leaves the state as it was: a
  // box that starts unticked and is loaded as unticked would leave the second one enabled.
  habilitarEliminar();
}

bool frmDlgOpcionesTraslado::GuardarVariablesPrecio() { return ExportacionTraslado::GuardarVariablesPrecio(db_, Casillas()); }

void frmDlgOpcionesTraslado::habilitarEliminar() {
  // This greys the box out but keeps its tick, so Casillas still reports it and it is stored as
  // shown. Ticking the first box again brings the earlier choice back.
  chk(kEliminarPrecios)->setEnabled(chk(kIncluirPrecios)->isChecked());
}

ExportacionTraslado::CasillasPrecio frmDlgOpcionesTraslado::Casillas() const {
  ExportacionTraslado::CasillasPrecio c;
  c.IncluirPrecios = chk(kIncluirPrecios)->isChecked();
  c.EliminarPrecios = chk(kEliminarPrecios)->isChecked();
  return c;
}

void frmDlgOpcionesTraslado::bAceptar_Click() {
  GuardarVariablesPrecio();
  seAcepto_ = true;
  hide();
  done(QDialog::Accepted);
}

void frmDlgOpcionesTraslado::bCancelar_Click() {
  hide();
  done(QDialog::Rejected);
}

void frmDlgOpcionesTraslado::closeEvent(QCloseEvent* e) {
  // The user's close box is refused while the dialog shows; the program
  // may still close it.
  if (e->spontaneous() && isVisible()) {
    e->ignore();
    return;
  }
  QDialog::closeEvent(e);
}

bool frmDlgOpcionesTraslado::Pedir(clsDB& db, QWidget* ventana, ExportacionTraslado::OpcionesPrecio& precios) {
  frmDlgOpcionesTraslado d(db, ventana);
  d.exec();
  // On cancel precios is left untouched, so the caller keeps the values it passed in.
  if (!d.SeAcepto()) return false;
  precios = d.Precios();
  return true;
}
