#pragma once
#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

#include "clinica/PlanCobertura.h"

class EntornoClinica;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class clsDB;

// Adds one code to a plan's fee schedule while authorisations are being
// entered. The opener prepares it with the plan, shows it modally and reads
// BaremoAgregado (empty when nothing was saved); a saved code hides the
// window.
class frmAseguradorasNuevoCodigoServicio : public QDialog {
  Q_OBJECT

 public:
  explicit frmAseguradorasNuevoCodigoServicio(clsDB& db, std::shared_ptr<EntornoClinica> entorno = nullptr,
                                              QWidget* parent = nullptr);
  ~frmAseguradorasNuevoCodigoServicio() override;

  void PrepararForm(const QString& idAseguradora, const QString& idPlan);
  // The code stored; empty when none was.
  const QString& BaremoAgregado() const { return baremoAgregado_; }

  // Both boxes normalised in place.
  void Normalizar();
  void bGuardar_Click();

  // A balloon over a box; tests record it.
  std::function<void(QWidget* campo, const QString& titulo, const QString& texto)> avisoCampo;

  QLabel* lbPlan() const { return lbPlan_; }
  QLineEdit* txtCodigo() const { return txtCodigo_; }
  QPlainTextEdit* txtDescripcion() const { return txtDescripcion_; }
  QCheckBox* Check1() const { return check1_; }
  QPushButton* bGuardar() const { return bGuardar_; }
  QPushButton* bCancelar() const { return bCancelar_; }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void aviso(QWidget* campo, const QString& texto);

  clsDB& db_;
  std::shared_ptr<EntornoClinica> entorno_;
  PlanCobertura plan_;
  QString baremoAgregado_;
  QLabel* lbPlan_ = nullptr;
  QLineEdit* txtCodigo_ = nullptr;
  QPlainTextEdit* txtDescripcion_ = nullptr;
  QCheckBox* check1_ = nullptr;
  QPushButton* bGuardar_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
};
