#pragma once
#include <QDialog>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>

#include "clinica/CodigoBaremoPlan.h"
#include "clinica/PlanCobertura.h"
#include "numeros/Monto.h"

class EntornoClinica;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class clsDB;

// Creates one or more authorisations of one fee-schedule code for a
// patient: requested, or already assigned with the insurer's key. The
// opener prepares it, shows it modally and reads ultimaClave, the number of
// the last authorisation created (0 when none); a save hides the window.
// A save stores its authorisations and the amount confirmed for the code
// together or not at all.
class frmNuevaClave : public QDialog {
  Q_OBJECT

 public:
  static constexpr const char* kSeleccionarPlan = "(Seleccionar Plan)";
  static constexpr const char* kPrimeroUnPlan = "(Seleccione primero un plan)";
  static constexpr const char* kSeleccionarCodigo = "(Seleccione un código de servicio)";

  explicit frmNuevaClave(clsDB& db, std::shared_ptr<EntornoClinica> entorno = nullptr, QWidget* parent = nullptr);
  ~frmNuevaClave() override;

  void PrepararForm(const QString& idCliente, const QString& idPaciente, bool asignada);
  qint32 ultimaClave() const { return ultimaClave_; }

  void LlenarPlanes();
  // The codes of the chosen plan; the one given is selected when listed.
  void LlenarCodigos(const QString& seleccionar = QString());
  void AjustarCampos();
  // The choices; nothing when none is made (with the warning when asked).
  std::optional<PlanCobertura> PlanSeleccionado(bool avisar);
  std::optional<CodigoBaremoPlan> CodigoSeleccionado(bool avisar);
  void GuardarClaves();
  void bBuscar_Click();

  // The amount prompt (false when cancelled); tests script it.
  std::function<bool(const QString& prompt, const Monto& predeterminado, Monto& monto)> pedirMonto;
  // The new-code window over this one: the code added, empty for none;
  // tests may script it.
  std::function<QString(const PlanCobertura& plan)> agregarCodigo;
  // A balloon over a box; tests record it.
  std::function<void(QWidget* campo, const QString& titulo, const QString& texto)> avisoCampo;

  QLineEdit* txtNombreCliente() const { return txtNombreCliente_; }
  QComboBox* cbPlan() const { return cbPlan_; }
  QComboBox* cbServicio() const { return cbServicio_; }
  QToolButton* bBuscar() const { return bBuscar_; }
  QLabel* lblCant() const { return lblCant_; }
  QLineEdit* txtCant() const { return txtCant_; }
  QLabel* lblClave() const { return lblClave_; }
  QLineEdit* txtClave() const { return txtClave_; }
  QPushButton* bGuardar() const { return bGuardar_; }
  QPushButton* bCancelar() const { return bCancelar_; }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void normalizarClave();
  void aviso(QWidget* campo, const QString& titulo, const QString& texto);

  clsDB& db_;
  std::shared_ptr<EntornoClinica> entorno_;
  QString idCliente_;
  QString idPaciente_;
  bool asignada_ = false;
  qint32 ultimaClave_ = 0;
  QLineEdit* txtNombreCliente_ = nullptr;
  QComboBox* cbPlan_ = nullptr;
  QComboBox* cbServicio_ = nullptr;
  QToolButton* bBuscar_ = nullptr;
  QLabel* lblCant_ = nullptr;
  QLineEdit* txtCant_ = nullptr;
  QLabel* lblClave_ = nullptr;
  QLineEdit* txtClave_ = nullptr;
  QPushButton* bGuardar_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
};
