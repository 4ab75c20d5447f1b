#include "intercambio/ui/frmVWEBTipoDocumentoRecibir.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMetaObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/CamposFormulario.h"
#include "clsDB.h"
#include "intercambio/ContextoConexionVWEB.h"
#include "intercambio/clsVWEBCapacidadesCliente.h"
#include "nucleo/Core.h"
#include "opciones/ui/ControlesOpciones.h"
#include "ui/ventanas/IconosForm.h"

frmVWEBTipoDocumentoRecibir::frmVWEBTipoDocumentoRecibir(QWidget* parent) : QDialog(parent) {
  construir();
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) {
    leerCapacidades(nullptr, {}, {});
    return;
  }
  const ContextoConexionVWEB sesion = ContextoConexionVWEB::DeLaSesion(*db);
  leerCapacidades(db, sesion.compania, sesion.sede);
}

frmVWEBTipoDocumentoRecibir::frmVWEBTipoDocumentoRecibir(clsDB& db, const QString& compania, const QString& sede,
                                                         QWidget* parent)
    : QDialog(parent) {
  construir();
  leerCapacidades(&db, compania, sede);
}

frmVWEBTipoDocumentoRecibir::~frmVWEBTipoDocumentoRecibir() = default;

void frmVWEBTipoDocumentoRecibir::construir() {
  setObjectName(QStringLiteral("frmVWEBTipoDocumentoRecibir"));
  setWindowTitle(QStringLiteral("Seleccionar Movimiento a Descargar"));
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), false);
  auto* principal = new QVBoxLayout(this);
  auto* texto = new QLabel(
      QStringLiteral("Favor seleccione el tipo de documento que desea descargar desde el servidor VelmoraWeb:"), this);
  texto->setWordWrap(true);
  principal->addWidget(texto);

  auto* marco = new QGroupBox(this);
  marco->setObjectName(QStringLiteral("OpMovimiento"));
  auto* lista = new QVBoxLayout(marco);
  grupo_ = new QButtonGroup(this);
  const char* nombres[3] = {"Factura de Venta", "Nota de Entrega", "Pedido"};
  for (int i = 0; i < 3; ++i) {
    opciones_[i] = new QRadioButton(QString::fromUtf8(nombres[i]), marco);
    opciones_[i]->setObjectName(QStringLiteral("OpMovimiento%1").arg(i));
    opciones_[i]->setEnabled(false);
    grupo_->addButton(opciones_[i], i);
    // Enter on an option moves on to the next control.
    ControlesOpciones::EnterComoTab(opciones_[i]);
    lista->addWidget(opciones_[i]);
  }
  principal->addWidget(marco);

  auto* fila = new QHBoxLayout;
  auto* etiqueta = new QLabel(QStringLiteral("Introducir Número:"), this);
  txtNumero_ = new QLineEdit(this);
  txtNumero_->setObjectName(QStringLiteral("txtNumero"));
  txtNumero_->setAlignment(Qt::AlignRight);
  txtNumero_->setMaxLength(9);
  etiqueta->setBuddy(txtNumero_);
  fila->addWidget(etiqueta);
  fila->addWidget(txtNumero_, 1);
  principal->addLayout(fila);

  auto* aviso = new QLabel(QStringLiteral("Antes de hacer clic en \"Aceptar\" asegúrese que este computador está "
                                          "conectado a Internet"),
                           this);
  aviso->setWordWrap(true);
  principal->addWidget(aviso);

  auto* botones = new QHBoxLayout;
  botones->addStretch();
  bAceptar_ = new QPushButton(QStringLiteral("&Aceptar"), this);
  bAceptar_->setObjectName(QStringLiteral("bAceptar"));
  bCancelar_ = new QPushButton(QStringLiteral("&Cancelar"), this);
  bCancelar_->setObjectName(QStringLiteral("bCancelar"));
  // Only the number box makes "Aceptar" the default button.
  bAceptar_->setAutoDefault(false);
  bCancelar_->setAutoDefault(false);
  // Taking the focus, "Cancelar" leaves the number box unvalidated.
  bCancelar_->setProperty("CausesValidation", false);
  botones->addWidget(bAceptar_);
  botones->addWidget(bCancelar_);
  principal->addLayout(botones);

  // Digits only (a beep for any other key but Enter), 0 at least.
  txtNumero_->installEventFilter(this);

  connect(bAceptar_, &QPushButton::clicked, this, &frmVWEBTipoDocumentoRecibir::aceptar);
  connect(bCancelar_, &QPushButton::clicked, this, &frmVWEBTipoDocumentoRecibir::reject);
  connect(this, &QDialog::rejected, this, [this] { seAcepto_ = false; });
  setMinimumWidth(fontMetrics().horizontalAdvance(windowTitle()) + 200);
}

void frmVWEBTipoDocumentoRecibir::leerCapacidades(clsDB* db, const QString& compania, const QString& sede) {
  capacidades_ = std::make_unique<clsVWEBCapacidadesCliente>();
  bool encontrado = false;
  const bool leidas = db && capacidades_->Refrescar(*db, compania, sede, encontrado) && encontrado;
  const bool compras = leidas && capacidades_->PtoVelmoraRecibeCompraProductos();
  const bool pedidos = leidas && capacidades_->PtoVelmoraRecibePedidosInventario();
  formOK_ = compras || pedidos;
  if (!formOK_) return;
  opciones_[0]->setEnabled(compras);
  opciones_[1]->setEnabled(compras);
  opciones_[2]->setEnabled(pedidos);
  opciones_[compras ? 0 : 2]->setChecked(true);
}

QRadioButton* frmVWEBTipoDocumentoRecibir::OpMovimiento(int indice) const {
  return indice >= 0 && indice < 3 ? opciones_[indice] : nullptr;
}

qint32 frmVWEBTipoDocumentoRecibir::tipo() const {
  if (opciones_[0]->isChecked()) return 0;
  if (opciones_[1]->isChecked()) return 1;
  return 2;
}

void frmVWEBTipoDocumentoRecibir::aceptar() {
  // The number box's validation never refuses: below 0 becomes 0, with a
  // beep; an empty box stays empty (the caller downloads nothing for it).
  if (!txtNumero_->text().trimmed().isEmpty()) {
    bool cancelar = false;
    CamposFormulario::CampoNumeroValidate(txtNumero_, cancelar, 0);
  }
  seAcepto_ = true;
  accept();
}

bool frmVWEBTipoDocumentoRecibir::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == txtNumero_) {
    // While the number box has the focus Enter accepts the dialog; entering
    // it selects its text.
    if (evento->type() == QEvent::FocusIn) {
      bAceptar_->setDefault(true);
      QMetaObject::invokeMethod(txtNumero_, &QLineEdit::selectAll, Qt::QueuedConnection);
    }
    if (evento->type() == QEvent::FocusOut) bAceptar_->setDefault(false);
    if (evento->type() == QEvent::KeyPress) {
      const QString texto = static_cast<QKeyEvent*>(evento)->text();
      if (!texto.isEmpty() && texto.at(0).unicode() >= 32 && texto.at(0).unicode() != 127) {
        // A key with a character: the common number rule, negatives not
        // allowed (a refused key beeps and goes no further).
        qint16 tecla = static_cast<qint16>(texto.at(0).unicode());
        CamposFormulario::CampoNumeroKeyPress(txtNumero_, tecla, false);
        if (tecla == 0) return true;
      }
    }
  }
  return QDialog::eventFilter(objeto, evento);
}
