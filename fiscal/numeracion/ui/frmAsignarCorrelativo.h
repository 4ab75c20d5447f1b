#pragma once
#include <QDialog>

#include "numeracion/AsignacionCorrelativoFiscal.h"

class QComboBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class clsDB;

// "Asignar Correlativo de Documento Fiscal": registers as issued the
// fiscal document of a completed sale that was issued by hand, with its
// kind, date and, when it came from a fiscal printer, the printer's serial
// and Z report. Only the built-in user DEF may use it: the window checks
// that itself, whoever opens it.
class frmAsignarCorrelativo : public QDialog {
  Q_OBJECT

 public:
  explicit frmAsignarCorrelativo(clsDB* db = nullptr, QWidget* parent = nullptr);

  // Prepares the window for the sale. False when the window is not for
  // this user (already told) or the sale could not be read.
  bool CargarForm(qint32 idVenta);

  QDateTimeEdit* dtFecha() const { return dtFecha_; }
  QRadioButton* opTipo(int i) const { return opTipo_[i]; }
  QComboBox* cmbFiscal() const { return cmbFiscal_; }
  QLineEdit* txtZ() const { return txtZ_; }
  QPushButton* bAceptar() const { return bAceptar_; }
  QPushButton* Command1() const { return command1_; }
  // How the last "&Continuar" ended (Fallido before any).
  AsignacionCorrelativoFiscal::Resultado UltimoResultado() const { return ultimo_; }

 private:
  void construir();
  void Continuar();
  AsignacionCorrelativoFiscal::Pedido Pedido() const;

  clsDB* db_;
  AsignacionCorrelativoFiscal::Venta venta_;
  bool cargada_ = false;
  AsignacionCorrelativoFiscal::Resultado ultimo_ = AsignacionCorrelativoFiscal::Resultado::Fallido;

  QDateTimeEdit* dtFecha_ = nullptr;
  QRadioButton* opTipo_[2] = {};
  QComboBox* cmbFiscal_ = nullptr;
  QLineEdit* txtZ_ = nullptr;
  QPushButton* bAceptar_ = nullptr;
  QPushButton* command1_ = nullptr;
};
