#pragma once
#include <QDialog>
#include <QString>

#include "numeros/Monto.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

// Records one new bonus for a staff member: a concept, a date, details,
// a quantity and an amount per unit, optionally kept as the concept's
// proposed amount. The quantity and the amount must be given. Closing the
// window by its title bar is the same as "&Cancelar". The dialog hides
// itself; whoever opened it reads SeGuardoOK and deletes it.
class frmNuevaBonificacion : public QDialog {
  Q_OBJECT

 public:
  explicit frmNuevaBonificacion(QWidget* parent = nullptr);
  ~frmNuevaBonificacion() override;

  // The payment window's way in: prepares the dialog for the concept and
  // the person, shows it modally and tells whether a bonus was recorded.
  static bool MostrarNuevaBonificacion(QWidget* padre, const QString& concepto, const QString& idPersonal);

  // The concept of that code; an unknown code leaves none.
  void Concepto(const QString& codigo);
  const QString& Concepto() const { return concepto_; }
  // False (after telling the user) when the concept does not exist.
  bool PrepararForm(const QString& NuevoConcepto, const QString& idPersonal);
  void CalcularTotal();
  void bGuardar_Click();
  void bCancelar_Click();

  bool SeGuardoOK = false;

  QLabel* lblConcepto() const { return concepto_l_; }
  QLabel* lblTotal() const { return total_; }
  QDateEdit* dtFecha() const { return fecha_; }
  QLineEdit* txtDescripcion() const { return descripcion_; }
  QLineEdit* txtCant() const { return cant_; }
  QLineEdit* txtValor() const { return valor_; }
  QCheckBox* chkGuardar() const { return guardar_c_; }
  QPushButton* bGuardar() const { return guardar_; }
  QPushButton* bCancelar() const { return cancelar_; }

 protected:
  void closeEvent(QCloseEvent* e) override;
  void reject() override;

 private:
  QString concepto_;
  Monto predeterminado_;
  QString personal_;
  QLabel* concepto_l_ = nullptr;
  QLabel* total_ = nullptr;
  QDateEdit* fecha_ = nullptr;
  QLineEdit* descripcion_ = nullptr;
  QLineEdit* cant_ = nullptr;
  QLineEdit* valor_ = nullptr;
  QCheckBox* guardar_c_ = nullptr;
  QPushButton* guardar_ = nullptr;
  QPushButton* cancelar_ = nullptr;
};
