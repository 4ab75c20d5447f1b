#pragma once
#include <QDialog>

#include <array>

#include "companias/IVentanaNuevaEmpresa.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class FiltroCampos;
class clsDB;

// What a new installation needs before its first company: the company's
// name and code, its country, the sales windows the business will use and
// its tax id, the VAT rates its country's company starts with (the law's
// proposed, named and captioned in the country's words) and the password of
// the master user DEF. Continuar checks the answers, stores the password
// and withdraws the sales windows not chosen; the opener then reads the
// answers. With soloClave only the password is asked.
class frmNuevaEmpresa : public QDialog, public IVentanaNuevaEmpresa {
  Q_OBJECT
 public:
  frmNuevaEmpresa(clsDB& db, bool soloClave = false, QWidget* parent = nullptr);
  ~frmNuevaEmpresa() override;

  bool MostrarModal() override;
  RespuestasPrimeraCompania Respuestas() const override;

  bool SeAcepto() const { return seAcepto_; }
  // "VE", "CO", "MX", "DO", "PA"; empty when no country is chosen. Writing
  // selects by the code without regard to case; an unknown one selects
  // Venezuela.
  QString CodigoPais() const;
  void CodigoPais(const QString& codigo);
  // Kept for the opener, which copies them into the new company.
  QString RIF, Direccion, Telefonos;

  // Checks the answers and stores the DEF password; false leaves the
  // window as it is.
  bool Verificar();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void continuar();
  void alCambiarPais();
  void avisar(QWidget* control, const QString& texto, bool balon);
  void olvidarClaves();

  clsDB& db_;
  const bool soloClave_;
  bool seAcepto_ = false;
  FiltroCampos* filtro_;
  QWidget* pEmpresa_;
  QLineEdit* txtNombre_;
  QLineEdit* txtCodigo_;
  QComboBox* cmbPais_;
  QLabel* lblRIF_;
  QLineEdit* txtRIF_;
  QGroupBox* pImpuestos_;
  // One box a rate class: general, reduced, the third.
  std::array<QLabel*, 3> lblTasa_{};
  std::array<QLineEdit*, 3> txtTasa_{};
  std::array<QCheckBox*, 3> bvVenta_{};
  std::array<QLineEdit*, 2> txtClaveDEF_{};
  QPushButton* bGuardar_;
};
