#include "listas/ui/frmPedirItem.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "clsDB.h"
#include "clsRecordset.h"
#include "listas/ConsultaLista.h"
#include "listas/ServiciosCombosFicha.h"
#include "listas/ui/CombosFicha.h"
#include "listas/ui/ZelC_FuncionesControles.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "texto/TablaCadenas.h"
#include "ui/ventanas/IconosForm.h"

frmPedirItem::frmPedirItem(QWidget* parent, clsDB* db)
    : QDialog(parent), db_(db ? db : Core::BaseDatosAplicacion()) {
  setObjectName(QStringLiteral("frmPedirItem"));
  setModal(true);
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), true);
  const TablaCadenas& cadenas = TablaCadenas::zelVuzazir();
  setWindowTitle(cadenas.texto(kCadenaTitulo));

  lblPrompt_ = new QLabel(this);
  lblPrompt_->setObjectName(QStringLiteral("lblPrompt"));
  lblPrompt_->setWordWrap(true);
  lblPrompt_->hide();
  op0_ = new QRadioButton(cadenas.texto(kCadenaTodosLosCodigos), this);
  op0_->setObjectName(QStringLiteral("Op_0"));
  op1_ = new QRadioButton(cadenas.texto(kCadenaEspecificar), this);
  op1_->setObjectName(QStringLiteral("Op_1"));
  op0_->setChecked(true);
  cmbCodigo_ = new QComboBox(this);
  cmbCodigo_->setObjectName(QStringLiteral("cmbCodigo"));
  // The code is typed or chosen; a typed code is never added to the list.
  cmbCodigo_->setEditable(true);
  cmbCodigo_->setInsertPolicy(QComboBox::NoInsert);
  cmbCodigo_->setEnabled(false);
  bBuscar_ = new QPushButton(QStringLiteral("..."), this);
  bBuscar_->setObjectName(QStringLiteral("bBuscar"));
  bBuscar_->setAutoDefault(false);
  bBuscar_->hide();
  bAceptar_ = new QPushButton(cadenas.texto(kCadenaAceptar), this);
  bAceptar_->setObjectName(QStringLiteral("bAceptar"));
  bAceptar_->setDefault(true);
  bCancelar_ = new QPushButton(cadenas.texto(kCadenaCancelar), this);
  bCancelar_->setObjectName(QStringLiteral("bCancelar"));
  bCancelar_->setAutoDefault(false);

  auto* opciones = new QGridLayout;
  opciones->addWidget(op0_, 0, 0, 1, 3);
  opciones->addWidget(op1_, 1, 0);
  opciones->addWidget(cmbCodigo_, 1, 1);
  opciones->addWidget(bBuscar_, 1, 2);
  opciones->setColumnStretch(1, 1);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(bAceptar_);
  botones->addWidget(bCancelar_);
  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(lblPrompt_);
  raiz->addLayout(opciones);
  raiz->addStretch();
  raiz->addLayout(botones);
  resize(400, sizeHint().height());

  connect(bAceptar_, &QPushButton::clicked, this, &frmPedirItem::aceptar);
  connect(bCancelar_, &QPushButton::clicked, this, &frmPedirItem::reject);
  connect(bBuscar_, &QPushButton::clicked, this, &frmPedirItem::buscar);
  // All codes leave the code box aside; one code goes to it.
  connect(op0_, &QRadioButton::toggled, this, [this](bool marcada) { cmbCodigo_->setEnabled(!marcada); });
  connect(op1_, &QRadioButton::clicked, this, [this] {
    cmbCodigo_->setEnabled(true);
    if (cmbCodigo_->isVisible()) cmbCodigo_->setFocus();
  });
  // Choosing a code is choosing option 1.
  connect(cmbCodigo_, &QComboBox::activated, this, [this] { op1_->setChecked(true); });
  connect(cmbCodigo_, &QComboBox::editTextChanged, this, [this](const QString& t) {
    if (!t.isEmpty()) op1_->setChecked(true);
  });
  cmbCodigo_->installEventFilter(this);
  if (cmbCodigo_->lineEdit()) cmbCodigo_->lineEdit()->installEventFilter(this);
}

QRadioButton* frmPedirItem::Op(int indice) const { return indice == 0 ? op0_ : indice == 1 ? op1_ : nullptr; }

void frmPedirItem::TituloElemento(const QString& titulo) {
  QString texto = TablaCadenas::zelVuzazir().texto(kCadenaTodosLosCodigos);
  if (!titulo.isEmpty()) texto += QStringLiteral(" de ") + titulo;
  op0_->setText(texto);
}

void frmPedirItem::Prompt(const QString& texto) {
  lblPrompt_->setText(texto);
  // An empty prompt takes no room and the window shrinks to its body.
  lblPrompt_->setVisible(!texto.isEmpty());
  layout()->activate();
  resize(width(), sizeHint().height());
}

void frmPedirItem::CadenaBusqueda(const QString& sql) {
  cadenaBusqueda_ = sql;
  bBuscar_->setVisible(!sql.isEmpty());
}

void frmPedirItem::NoLlenar(bool v) { noLlenar_ = v; }

bool frmPedirItem::LlenarCodigo() {
  elementos_ = 0;
  unico_.clear();
  if (!db_) return false;
  // Two codes at most tell none, one or several apart without reading the table.
  const ConsultaLista consulta(db_->Sintaxis(), tabla_, campoClave_);
  if (!consulta.Valida()) return false;
  clsRecordset rs;
  if (!db_->AbrirRs(rs, consulta.SQLPrimeras(2))) return false;
  elementos_ = rs.RecordCount();
  if (elementos_ == 1) unico_ = rs.Texto(ConsultaLista::kColumnaCodigo);
  if (noLlenar_) return true;
  if (!CombosFicha::LlenarComboCodigo(cmbCodigo_, tabla_, campoClave_, true, false, 0, false, llenarAsincrono_, db_))
    return false;
  cmbCodigo_->setCurrentIndex(-1);
  return true;
}

bool frmPedirItem::VerificarAceptar() {
  QString codigo = cmbCodigo_->currentText();
  codigo.remove(QRegularExpression(QStringLiteral("\\s")));
  codigo = codigo.toUpper();
  if (codigo != cmbCodigo_->currentText()) cmbCodigo_->setEditText(codigo);
  if (op0_->isEnabled()) {
    if (!op1_->isChecked()) {
      cmbCodigo_->setCurrentIndex(-1);
      cmbCodigo_->setEditText(QString());
      return true;
    }
    // Option 1 with no code: the same answer as all codes.
    if (codigo.isEmpty()) return true;
  }
  if (noLlenar_) {
    // Without a list the search window confirms the code.
    buscar();
    return true;
  }
  if (ZelC_FuncionesControles::SeleccionarTextoCombo(cmbCodigo_, codigo, true, false)) return true;
  ServicioMensajes::MsgBox(TablaCadenas::zelVuzazir().texto(kCadenaCodigoInvalido), vb::OKOnly | vb::Exclamation,
                           windowTitle());
  if (cmbCodigo_->isVisible()) cmbCodigo_->setFocus();
  return false;
}

void frmPedirItem::aceptar() {
  if (!VerificarAceptar()) return;
  seCancelo_ = false;
  terminando_ = true;
  QDialog::accept();
  terminando_ = false;
}

void frmPedirItem::local_FocoPrimerCampo() { seleccionarTodo(); }

void frmPedirItem::seleccionarTodo() {
  if (QLineEdit* e = cmbCodigo_->lineEdit()) e->selectAll();
}

bool frmPedirItem::eventFilter(QObject* o, QEvent* e) {
  if (o != cmbCodigo_ && o != cmbCodigo_->lineEdit()) return QDialog::eventFilter(o, e);
  if (e->type() == QEvent::FocusIn) {
    seleccionarTodo();
    op1_->setChecked(true);
  } else if (e->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      seleccionarTodo();
      return true;
    }
    if (k->key() == Qt::Key_Space) {
      buscar();
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}

void frmPedirItem::reject() {
  seCancelo_ = true;
  terminando_ = true;
  QDialog::reject();
  terminando_ = false;
}

void frmPedirItem::closeEvent(QCloseEvent* e) {
  if (!terminando_) seCancelo_ = true;
  QDialog::closeEvent(e);
}

void frmPedirItem::buscar() {
  if (cadenaBusqueda_.isEmpty()) {
    QApplication::beep();
    return;
  }
  QString resultado;
  if (!Servicio<ServiciosCombosFicha>()->VentanaBusqueda(cadenaBusqueda_, resultado, QString(), this, 1, QString()))
    return;
  if (resultado.isEmpty()) return;
  if (cmbCodigo_->isEditable()) cmbCodigo_->setEditText(resultado);
  else ZelC_FuncionesControles::SeleccionarTextoCombo(cmbCodigo_, resultado, true, false);
  op1_->setChecked(true);
}
