#pragma once
#include "fichas/ui/FichaEstandar.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

// The units card: one unit of measure at a time, its description, the
// abbreviation printed after quantities, whether sale documents show it and
// the priority of its price on the electronic price display. The default
// unit "DEF" can be changed but not deleted, and a unit that items still
// use is refused by the database with the system's sentence.
class frmUnidades : public FichaEstandar {
  Q_OBJECT

 public:
  static constexpr qint32 kFicha = 57;
  static constexpr qint32 kPermiso = 26073;
  static constexpr int kCadenaAbreviatura = 37198;
  static constexpr int kCadenaMostrar = 37199;

  explicit frmUnidades(QWidget* parent = nullptr);

  bool LlenarCodigo() override;
  bool Local_LlenarForm(ArgumentosLlenarForm& a) override;
  void local_MostrarCampos(bool mostrar) override;
  void local_FocoPrimerCampo() override;

  QLineEdit* txtDescripcion() const { return descripcion_; }
  QLineEdit* txtAbreviatura() const { return abreviatura_; }
  QCheckBox* chkMostrar() const { return mostrar_; }
  QComboBox* lbMostrarHablador() const { return hablador_; }

 protected:
  bool Local_GuardarRegistro() override;
  bool Local_EliminarRegistro() override;

 private:
  // The balloon on an empty box that must be filled; false when it was.
  bool faltaValor(QLineEdit* caja, QString campo);

  QLineEdit* descripcion_ = nullptr;
  QLineEdit* abreviatura_ = nullptr;
  QCheckBox* mostrar_ = nullptr;
  QComboBox* hablador_ = nullptr;
};
