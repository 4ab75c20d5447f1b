/*
 * Asks for the customer, salesperson, warehouse, price list and two price rules to apply to a
 * reception. The constructor builds the boxes, loads their lists from the database and records in
 * formularioListo_ whether all of them could be read. Accepting, cancelling or closing only hides
 * the dialog and sets its result, so the getters still return the choices afterwards. Enter moves
 * through the boxes instead of closing the dialog.
 */
#include "backoffice/ui/frmDLGRecepcionVentas.h"

#include <memory>

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "backoffice/ListasRecepcionTransporte.h"
#include "nucleo/Core.h"
#include "backoffice/ConsultaPrefijoCodigos.h"
#include "backoffice/ui/CompletadorPrefijo.h"
#include "listas/NombresCodigos.h"
#include "listas/ui/DelegadoCodigoNombre.h"

frmDLGRecepcionVentas::frmDLGRecepcionVentas(clsDB& db, const QString& usuario, const QString& vendedorAsignado,
                                             const QString& inventario, QWidget* padre)
    : QDialog(padre) {
  setObjectName(QStringLiteral("frmDLGRecepcionVentas"));
  setWindowTitle(Core::CargarTextoRecurso(36884));
  auto* v = new QVBoxLayout(this);
  v->addWidget(new QLabel(Core::CargarTextoRecurso(36885), this));
  auto* forma = new QFormLayout;
  cmbCodigo_ = new QComboBox(this);
  cmbCodigo_->setEditable(true);
  cmbVendedor_ = new QComboBox(this);
  cmbDeposito_ = new QComboBox(this);
  cmbListaPrecios_ = new QComboBox(this);
  forma->addRow(Core::CargarTextoRecurso(35114), cmbCodigo_);
  forma->addRow(Core::CargarTextoRecurso(35115), cmbVendedor_);
  forma->addRow(Core::CargarTextoRecurso(35058), cmbDeposito_);
  forma->addRow(Core::CargarTextoRecurso(35374), cmbListaPrecios_);
  v->addLayout(forma);
  for (size_t i = 0; i < cmbPregunta_.size(); ++i) {
    v->addWidget(new QLabel(Core::CargarTextoRecurso(i == 0 ? 36882 : 36883), this));
    cmbPregunta_[i] = new QComboBox(this);
    v->addWidget(cmbPregunta_[i]);
  }
  auto* botones = new QHBoxLayout;
  bAceptar_ = new QPushButton(Core::CargarTextoRecurso(101), this);
  bCancelar_ = new QPushButton(Core::CargarTextoRecurso(102), this);
  botones->addStretch();
  botones->addWidget(bAceptar_);
  botones->addWidget(bCancelar_);
  v->addLayout(botones);
  // Does not go through accept(), so QDialog's accepted signal is not sent; the outcome is read
  // from acepto_ or the result.
  connect(bAceptar_, &QPushButton::clicked, this, [this] {
    acepto_ = true;
    hide();
    setResult(QDialog::Accepted);
  });
  // Hidden, not unloaded: the caller reads the choices afterwards.
  connect(bCancelar_, &QPushButton::clicked, this, [this] {
    hide();
    setResult(QDialog::Rejected);
  });

  // The customer box completes from the customer key, a page at a time.
  completador_ = new CompletadorPrefijo(
      std::make_shared<ConsultaPrefijoCodigos>(
          ConsultaPrefijoCodigos(db, QStringLiteral("Clientes"), QStringLiteral("idCliente"))
              .ConNombre(QStringLiteral("Descripcion"))),
      cmbCodigo_);
  // Set from code, not typed, so the completer runs no query for it.
  cmbCodigo_->setEditText(QStringLiteral("DEF"));
  // In an editable box the keys arrive at its line edit, so the filter goes there; on the box
  // itself it would miss them.
  for (QComboBox* c : {cmbCodigo_, cmbVendedor_, cmbDeposito_, cmbListaPrecios_, cmbPregunta_[0], cmbPregunta_[1]})
    (c->isEditable() ? static_cast<QWidget*>(c->lineEdit()) : c)->installEventFilter(this);

  ListasRecepcionTransporte::Listas listas;
  // On failure the dialog is still built, with the lists that were read before the one that
  // failed.
  formularioListo_ = ListasRecepcionTransporte(db, usuario, vendedorAsignado, inventario).Llenar(listas);
  cmbVendedor_->addItems(listas.Vendedores);
  const int def = cmbVendedor_->findText(QStringLiteral("DEF"));
  // If "DEF" is not among the salespeople, the first one added stays selected.
  if (def >= 0) cmbVendedor_->setCurrentIndex(def);
  cmbDeposito_->addItems(listas.Depositos);
  // Names are attached after the codes are added, because Nombrar walks the rows already in the
  // box; codes added later would show without a name.
  DelegadoCodigoNombre::Nombrar(cmbVendedor_, NombresCodigos(db).Vendedores());
  DelegadoCodigoNombre::Nombrar(cmbDeposito_, NombresCodigos(db).Depositos(inventario));
  cmbListaPrecios_->addItems(listas.ListasPrecios);
  // With incomplete lists the two questions stay without entries, and their getters then return
  // -1.
  if (formularioListo_) {
    cmbPregunta_[0]->addItems(ListasRecepcionTransporte::OrigenesPrecio());
    cmbPregunta_[1]->addItems(ListasRecepcionTransporte::ReglasSinPrecio());
    cmbPregunta_[0]->setCurrentIndex(0);
    cmbPregunta_[1]->setCurrentIndex(0);
  }
}

// Trimmed because this box takes free text; the text may also be a code that matches no customer.
QString frmDLGRecepcionVentas::Cliente() const { return cmbCodigo_->currentText().trimmed(); }
QString frmDLGRecepcionVentas::Vendedor() const { return cmbVendedor_->currentText(); }
QString frmDLGRecepcionVentas::Deposito() const { return cmbDeposito_->currentText(); }
QString frmDLGRecepcionVentas::ListaPrecios() const { return cmbListaPrecios_->currentText(); }
// The answer is the entry's position, counted from 0 in the order OrigenesPrecio gives.
int frmDLGRecepcionVentas::OrigenPrecio() const { return cmbPregunta_[0]->currentIndex(); }
int frmDLGRecepcionVentas::ReglaSinPrecio() const { return cmbPregunta_[1]->currentIndex(); }

void frmDLGRecepcionVentas::closeEvent(QCloseEvent* evento) {
  // The title bar's close is a cancel that keeps the dialog and its values.
  evento->ignore();
  hide();
  setResult(QDialog::Rejected);
}

bool frmDLGRecepcionVentas::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::KeyPress) {
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
      // Enter acts like Tab and is consumed here, so it does not reach the dialog and press its
      // default button halfway through the form. The buttons have no such filter and receive Enter
      // as usual.
      focusNextChild();
      return true;
    }
  }
  return QDialog::eventFilter(objeto, evento);
}
