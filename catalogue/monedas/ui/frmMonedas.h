#pragma once
#include "fichas/ui/FichaEstandar.h"

class QLineEdit;

// The currencies card: the conversion factor and the symbol of every
// currency but the local one. It edits the currencies a new database brings
// and those the exchange adds; it neither adds nor deletes them.
class frmMonedas : public FichaEstandar {
  Q_OBJECT

 public:
  static constexpr qint32 kFicha = 11;
  static constexpr qint32 kPermiso = 20017;
  static constexpr qint16 kDecimalesFactor = 4;

  explicit frmMonedas(QWidget* parent = nullptr);

  bool LlenarCodigo() override;
  bool Local_LlenarForm(ArgumentosLlenarForm& a) override;
  void local_FocoPrimerCampo() override;

  QLineEdit* txtDescripcion() const { return factor_; }
  QLineEdit* txtSimbolo() const { return simbolo_; }

 protected:
  bool Local_GuardarRegistro() override;
  bool Local_EliminarRegistro() override;

 private:
  void mostrarError(qint32 explicacion, const QString& error);

  QLineEdit* factor_ = nullptr;
  QLineEdit* simbolo_ = nullptr;
};
