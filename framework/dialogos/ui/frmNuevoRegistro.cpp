#include "dialogos/ui/frmNuevoRegistro.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "listas/ui/ZelC_FuncionesControles.h"
#include "nucleo/Core.h"
#include "ui/BalonesEdicion.h"
#include "ui/FiltroCampos.h"
#include "ui/ventanas/IconosForm.h"

namespace {
constexpr int px(int twips) { return twips / 15; }

void balon(QWidget* caja, const char* texto, const QString& titulo = QString()) {
  // An empty title shows the product name.
  BalonesEdicion::XP_MessageBoxBalon(caja, QString::fromUtf8(texto), titulo, 48, true);
}
}  // namespace

frmNuevoRegistro::frmNuevoRegistro(QWidget* parent, clsDB* db)
    : QDialog(parent), db_(db ? db : Core::BaseDatosAplicacion()) {
  setObjectName(QStringLiteral("frmNuevoRegistro"));
  setModal(true);
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), true);
  setFont(QFont(QStringLiteral("Calibri"), 9));
  setWindowTitle(QStringLiteral("Nuevo Registro"));

  label1_ = new QLabel(QStringLiteral("Introduzca el nombre:"), this);
  label1_->setObjectName(QStringLiteral("Label1"));
  label1_->setGeometry(px(120), px(120), px(6915), px(255));
  txtNombre_ = new QLineEdit(this);
  txtNombre_->setObjectName(QStringLiteral("txtNombre"));
  txtNombre_->setGeometry(px(720), px(480), px(6315), px(315));
  txtNombre_->setMaxLength(NuevoCodigoRegistro::kLongitudNombre);
  label2_ = new QLabel(QStringLiteral("Introduzca un código:"), this);
  label2_->setObjectName(QStringLiteral("Label2"));
  label2_->setGeometry(px(120), px(900), px(6915), px(255));
  txtCodigo_ = new QLineEdit(this);
  txtCodigo_->setObjectName(QStringLiteral("txtCodigo"));
  txtCodigo_->setGeometry(px(720), px(1260), px(2535), px(315));
  txtCodigo_->setMaxLength(NuevoCodigoRegistro::kLongitudCodigo);
  bGuardar_ = new QPushButton(QStringLiteral("&Continuar"), this);
  bGuardar_->setObjectName(QStringLiteral("bGuardar"));
  bGuardar_->setGeometry(px(4320), px(1800), px(1335), px(375));
  bGuardar_->setAutoDefault(false);
  bCancelar_ = new QPushButton(QStringLiteral("C&ancelar"), this);
  bCancelar_->setObjectName(QStringLiteral("bCancelar"));
  bCancelar_->setGeometry(px(5700), px(1800), px(1335), px(375));
  bCancelar_->setAutoDefault(false);
  // Cancelling must not wait for the field being left to be valid.
  bCancelar_->setProperty("CausesValidation", false);
  setTabOrder(txtNombre_, txtCodigo_);
  setTabOrder(txtCodigo_, bGuardar_);
  setTabOrder(bGuardar_, bCancelar_);
  // 7260 x 2355 twips as designed.
  resize(px(7260), px(2355));

  filtro_ = new FiltroCampos(this);
  filtro_->resaltarAlEntrar(txtNombre_);
  filtro_->alValidar(txtNombre_, [this](QWidget*, bool&) { normalizarNombre(); });
  filtro_->codigo(txtCodigo_, NuevoCodigoRegistro::kLongitudCodigo);
  filtro_->resaltarAlEntrar(txtCodigo_);
  txtNombre_->installEventFilter(this);

  connect(txtNombre_, &QLineEdit::textChanged, this,
          [this](const QString& nombre) { txtCodigo_->setText(NuevoCodigoRegistro::ProponerCodigo(nombre)); });
  connect(bGuardar_, &QPushButton::clicked, this, &frmNuevoRegistro::continuar);
  connect(bCancelar_, &QPushButton::clicked, this, &frmNuevoRegistro::reject);
}

void frmNuevoRegistro::normalizarNombre() {
  const QString n = NuevoCodigoRegistro::NormalizarNombre(txtNombre_->text());
  if (n != txtNombre_->text()) txtNombre_->setText(n);
}

bool frmNuevoRegistro::Verificar() {
  QString nombre = txtNombre_->text();
  QString codigo = txtCodigo_->text();
  ultimo_ = NuevoCodigoRegistro::Verificar(nombre, codigo, sqlVerificar_, db_);
  if (nombre != txtNombre_->text()) txtNombre_->setText(nombre);
  // The name's change proposes a code again; the code checked is the one kept.
  if (codigo != txtCodigo_->text()) txtCodigo_->setText(codigo);
  switch (ultimo_) {
    case NuevoCodigoRegistro::Resultado::Aceptado:
      return true;
    case NuevoCodigoRegistro::Resultado::NombreVacio:
      balon(txtNombre_, kDebeNombre);
      return false;
    case NuevoCodigoRegistro::Resultado::CodigoVacio:
      balon(txtCodigo_, kDebeCodigo);
      return false;
    case NuevoCodigoRegistro::Resultado::CodigoExiste:
      balon(txtCodigo_, kCodigoExiste, QString::fromUtf8(kTituloExiste));
      return false;
    case NuevoCodigoRegistro::Resultado::VerificacionFallida:
      balon(txtCodigo_, kNoVerificado);
      return false;
  }
  return false;
}

void frmNuevoRegistro::continuar() {
  if (!Verificar()) return;
  seAcepto_ = true;
  accept();
}

bool frmNuevoRegistro::eventFilter(QObject* o, QEvent* e) {
  if (o == txtNombre_ && e->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      normalizarNombre();
      int tecla = 13;
      ZelC_FuncionesControles::EnterComoTab(tecla, txtNombre_);
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}
