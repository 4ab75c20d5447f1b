#pragma once
#include <QDialog>
#include <QString>

#include <memory>

class clsDB;
class clsVWEBCapacidadesCliente;
class QButtonGroup;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Seleccionar Movimiento a Descargar": the kind of document to download
// from the web and cloud service and its number. The kinds this branch
// receives are read from its capabilities when the dialog is made: the
// invoice and the delivery note when it receives purchases, the order when
// it receives inventory orders. The number box takes digits only, at most
// nine; the dialog accepts any number, 0 or an empty box included (the
// caller downloads nothing for those).
//
// Use: create, read FormOK, when true show it modally, then read SeAcepto,
// tipo and the text of txtNumero.
class frmVWEBTipoDocumentoRecibir : public QDialog {
  Q_OBJECT

 public:
  // The capabilities of the session's company and branch.
  explicit frmVWEBTipoDocumentoRecibir(QWidget* parent = nullptr);
  // Those of the company and branch given, read on db.
  frmVWEBTipoDocumentoRecibir(clsDB& db, const QString& compania, const QString& sede, QWidget* parent = nullptr);
  ~frmVWEBTipoDocumentoRecibir() override;

  // The branch's row was found and it receives purchases or orders.
  bool FormOK() const { return formOK_; }
  bool SeAcepto() const { return seAcepto_; }
  // 0 sales invoice, 1 delivery note, 2 order.
  qint32 tipo() const;

  QLineEdit* txtNumero() const { return txtNumero_; }
  QRadioButton* OpMovimiento(int indice) const;
  QPushButton* bAceptar() const { return bAceptar_; }
  QPushButton* bCancelar() const { return bCancelar_; }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void construir();
  void leerCapacidades(clsDB* db, const QString& compania, const QString& sede);
  void aceptar();

  std::unique_ptr<clsVWEBCapacidadesCliente> capacidades_;
  QButtonGroup* grupo_ = nullptr;
  QRadioButton* opciones_[3] = {nullptr, nullptr, nullptr};
  QLineEdit* txtNumero_ = nullptr;
  QPushButton* bAceptar_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
  bool formOK_ = false;
  bool seAcepto_ = false;
};
