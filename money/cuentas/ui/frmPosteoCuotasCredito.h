#pragma once
#include <QDialog>
#include <QString>
#include <QtGlobal>

#include "cuentas/CalculoGiros.h"
#include "numeros/TasaImpuesto.h"
#include "ordenes/typeGiros.h"

class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class FiltroCampos;
class clsDB;

// The instalment plan of a service line sold on credit ("Establecer
// Giros"): the caller's proposal, the down payment the user adjusts, a
// number of instalments or a fixed instalment amount, the first date, and
// the dated list of instalments the plan gives. It writes nothing to the
// database; the caller stores the plan it reads back.
class frmPosteoCuotasCredito : public QDialog {
  Q_OBJECT
 public:
  // db: the current rate of the record's tax class (none: no tax).
  explicit frmPosteoCuotasCredito(clsDB* db, QWidget* parent = nullptr);

  // A new use: the record, its first date, clear modified flags, a plan
  // not yet saved, and the plan computed.
  void Set_Giros(const typeGiros& giros);
  const typeGiros& Get_Giros() const { return giros_; }
  bool SeAcepto() const { return seAcepto_; }
  // Why the last plan could not be computed; empty when it was.
  const QString& Motivo() const { return ultimo_.motivo; }

  void CalcularGiros();
  void OpCuotas_Click(int indice);
  void bGuardar_Click();
  void bCancelar_Click();

  QLineEdit* txtMoneda(int i) const { return moneda_[i]; }
  QLineEdit* txtMonedaRO(int i) const { return monedaRO_[i]; }
  QLineEdit* txtNumero() const { return numero_; }
  QLabel* lblPorcentaje() const { return porcentaje_; }
  QLabel* lblAviso() const { return aviso_; }
  QRadioButton* OpCuotas(int i) const { return op_[i]; }
  QDateEdit* dtFecha() const { return fecha_; }
  QTreeWidget* lvCuotas() const { return lista_; }
  QFrame* pbCuotas() const { return cuotas_; }
  QPushButton* bGuardar() const { return guardar_; }
  QPushButton* bCancelar() const { return cancelar_; }

  void reject() override;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void sincronizarMonto(QLineEdit* caja, bool& modificado, Monto& valor);
  void sincronizarNumero(bool& modificado, qint32& valor);
  void mostrarMonto(QLineEdit* caja, const Monto& valor);
  void llenarLista();

  clsDB* db_;
  typeGiros giros_;
  TasaImpuesto alicuota_;
  CalculoGiros::Resultado ultimo_;
  bool seAcepto_ = false;
  bool modMoneda_[2] = {};
  bool modNumero_ = false;
  QString mascara_;
  QString mascaraFecha_;

  FiltroCampos* filtro_ = nullptr;
  QLineEdit* moneda_[2] = {};
  QLineEdit* monedaRO_[2] = {};
  QLineEdit* numero_ = nullptr;
  QLabel* porcentaje_ = nullptr;
  QLabel* aviso_ = nullptr;
  QRadioButton* op_[2] = {};
  QDateEdit* fecha_ = nullptr;
  QTreeWidget* lista_ = nullptr;
  QFrame* cuotas_ = nullptr;
  QPushButton* guardar_ = nullptr;
  QPushButton* cancelar_ = nullptr;
};
