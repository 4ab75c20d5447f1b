#pragma once
#include <QDialog>

class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QWidget;
class clsDB;
class clsZelVuzazir;

// Hides idle items with no stock left, after the user chose what to clean
// and the period of inactivity. A window runs the clean-up once.
class frmLimpiarDB : public QDialog {
  Q_OBJECT
 public:
  frmLimpiarDB(clsDB& db, const clsZelVuzazir& zel, QWidget* parent = nullptr);

  // What "&Aceptar" does.
  void Aceptar();

 private:
  clsDB& db_;
  const clsZelVuzazir& zel_;
  QWidget* pbOpciones_;
  QWidget* pbProceso_;
  QCheckBox* chkEliminar_[2];
  QComboBox* cmbMeses_;
  QPlainTextEdit* txtProceso_;
  QPushButton* cerrarProceso_;
};
