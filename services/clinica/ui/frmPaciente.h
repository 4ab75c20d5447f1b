#pragma once
#include <QDialog>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "clinica/DatosPaciente.h"

class EntornoClinica;
class FiltroCampos;
class IInfoFiscalCliente;
class QComboBox;
class QDateEdit;
class TecleoFecha;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class clsDB;

// Registers one patient of a customer: a person, an appliance or a vehicle,
// as this workstation's subject of service says, each with its own entry
// panel; the key is composed from what was typed. A key the customer
// already has is rewritten only after the user agrees. The dialog hides
// itself; whoever opened it reads SeAcepto and ClaveGuardada and deletes it.
class frmPaciente : public QDialog {
  Q_OBJECT

 public:
  explicit frmPaciente(clsDB& db, std::shared_ptr<EntornoClinica> entorno = nullptr, QWidget* parent = nullptr);
  ~frmPaciente() override;

  // Set by the caller.
  QString CodigoCliente;
  // The name the caller proposed when it proposed the customer himself.
  QString NombreOriginalCliente;
  // True once a row was saved.
  bool SeAcepto = false;

  // The kind of subject: rearranges the panels.
  void TipoActor(qint32 tipo);
  qint32 TipoActor() const { return tipo_; }

  bool ValidarCampos();
  // False, with a balloon over the box, when its text is empty.
  bool CampoRequeridoOK(QLineEdit* campo);
  QString ClavePaciente() const;
  bool GuardarPaciente();
  // The key of the row saved last.
  const QString& ClaveGuardada() const { return claveGuardada_; }

  void bGuardar_Click();
  void bCancelar_Click();

  // The question asked before an existing patient is rewritten, for the
  // data in the card (its answer is vb::Yes to rewrite).
  QString TextoReescribir(const QString& clave) const;

  // The message of an empty required box (a balloon); tests record it.
  std::function<void(QWidget* campo, const QString& texto)> avisoCampo;

  // Panels and boxes, for the callers and tests.
  QWidget* pTipoEntrada(int i) const { return paneles_[static_cast<size_t>(i)]; }
  QLineEdit* txt(int i) const { return txt_[static_cast<size_t>(i)]; }
  QLineEdit* txtP2(int i) const { return txtP2_[static_cast<size_t>(i)]; }
  QLineEdit* txtP3(int i) const { return txtP3_[static_cast<size_t>(i)]; }
  QRadioButton* Op(int i) const { return op_[static_cast<size_t>(i)]; }
  QDateEdit* dtFecha() const { return fecha_; }
  QComboBox* cmbTipo() const { return tipoEquipo_; }
  QComboBox* cmbMarca() const { return marca_; }
  QComboBox* cmbColor() const { return color_; }
  QPushButton* bGuardar() const { return guardar_; }
  QPushButton* bCancelar() const { return cancelar_; }

  // The boxes' own rules on leaving them.
  void ValidarNombre();
  void ValidarIdentidad();

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void reject() override;

 private:
  DatosPaciente datos() const;
  void aviso(QWidget* campo, const QString& texto);

  clsDB& db_;
  std::shared_ptr<EntornoClinica> entorno_;
  std::unique_ptr<IInfoFiscalCliente> fiscal_;
  // The identity the caller proposed with the customer, once a name check
  // has seen it.
  std::optional<QString> identidadPropuesta_;
  FiltroCampos* filtro_ = nullptr;
  qint32 tipo_ = -1;
  QString claveGuardada_;
  std::array<QWidget*, 3> paneles_{};
  std::array<QLineEdit*, 2> txt_{};
  std::array<QLineEdit*, 2> txtP2_{};
  std::array<QLineEdit*, 2> txtP3_{};
  std::array<QRadioButton*, 2> op_{};
  QDateEdit* fecha_ = nullptr;
  TecleoFecha* tecleoFecha_ = nullptr;
  QComboBox* tipoEquipo_ = nullptr;
  QComboBox* marca_ = nullptr;
  QComboBox* color_ = nullptr;
  QPushButton* guardar_ = nullptr;
  QPushButton* cancelar_ = nullptr;
};
