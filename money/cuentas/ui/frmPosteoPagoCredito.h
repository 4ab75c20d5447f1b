#pragma once
#include <QDialog>
#include <QString>
#include <QtGlobal>

#include "cuentas/PosteoPagoCredito.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class FiltroCampos;
class clsDB;
struct PreguntaPosteoCredito;
struct RespuestaPosteoCredito;

// The charge of a sale to a customer's account: to whose account it goes
// (the sale's customer, or another one with the right to charge another
// customer), after how many days it falls due, its concept, and whether the
// invoice waits until the account is paid off. It decides nothing by
// itself; the posting writes the receivable from its answers.
class frmPosteoPagoCredito : public QDialog {
  Q_OBJECT
 public:
  // db: the variable "CREFACP" and the customers offered; permiso: the
  // user's rights (the running program's when empty).
  explicit frmPosteoPagoCredito(clsDB* db, PosteoPagoCredito::Permiso permiso = {}, QWidget* parent = nullptr);

  // The posting's question, shown modally; false when cancelled.
  static bool Preguntar(clsDB* db, const PreguntaPosteoCredito& p, RespuestaPosteoCredito& r, QWidget* dueno);

  void ClientePredeterminado(const QString& idCliente);
  // 1 or more becomes the day field's text (at most 3650); below 1 the
  // field keeps what it holds.
  void DiasCredito(qint32 dias);
  qint32 DiasCredito() const;
  void PermitirClienteDiferente(bool permitir);
  bool SeCancelo() const { return seCancelo_; }
  QString ClienteDefinitivo() const { return estado_.ClienteDefinitivo(); }
  bool ClienteDiferente() const { return estado_.ClienteDiferente(); }
  QString Concepto() const;
  bool FacturarAlFinal() const;

  void opCargoACuenta_Click(int indice);
  void bAceptar_Click();
  void bCancelar_Click();

  QRadioButton* opCargoACuenta(int i) const { return op_[i]; }
  QLineEdit* txtDias() const { return dias_; }
  QLineEdit* txtDescripcion() const { return descripcion_; }
  QCheckBox* ChkFacturarAlFinal() const { return facturar_; }
  QPushButton* bAceptar() const { return aceptar_; }
  QPushButton* bCancelar() const { return cancelar_; }

  void reject() override;

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void mostrarOpciones();

  clsDB* db_;
  PosteoPagoCredito estado_;
  bool seCancelo_ = false;
  FiltroCampos* filtro_ = nullptr;
  QRadioButton* op_[2] = {};
  QLineEdit* dias_ = nullptr;
  QLineEdit* descripcion_ = nullptr;
  QCheckBox* facturar_ = nullptr;
  QPushButton* aceptar_ = nullptr;
  QPushButton* cancelar_ = nullptr;
};
