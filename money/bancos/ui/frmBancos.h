#pragma once
#include <functional>

#include "fichas/ui/FichaEstandar.h"

class QLineEdit;
class QPushButton;
class frmFormatoCheques;

// The banks card (card 20): the name of each bank, the address of its
// nearest branch and its telephones, and the button that opens the cheque
// layout of the bank shown. The built-in bank "DEF" is never deleted;
// deleting another takes its cheque layout with it.
class frmBancos : public FichaEstandar {
  Q_OBJECT

 public:
  static constexpr qint32 kFicha = 20;
  static constexpr qint32 kPermiso = 20037;

  explicit frmBancos(QWidget* parent = nullptr);

  bool LlenarCodigo() override;
  bool Local_LlenarForm(ArgumentosLlenarForm& a) override;
  void local_MostrarCampos(bool mostrar) override;
  void local_FocoPrimerCampo() override;

  // Saves the bank shown (a new one is inserted first) and opens its cheque
  // layout.
  void bCheques_Click();

  QLineEdit* txtDescripcion() const { return descripcion_; }
  QLineEdit* txtDireccion() const { return direccion_; }
  QLineEdit* txtTelefonos() const { return telefonos_; }
  QPushButton* bCheques() const { return cheques_; }

  // How the layout editor is shown, ready with its title and bank; modal
  // over this card by default.
  std::function<void(frmFormatoCheques&)> MostrarFormato;

 protected:
  bool Local_GuardarRegistro() override;
  bool Local_EliminarRegistro() override;

 private:
  QLineEdit* caja(const char* nombre, int ayuda, const char* porDefecto);

  QLineEdit* descripcion_ = nullptr;
  QLineEdit* direccion_ = nullptr;
  QLineEdit* telefonos_ = nullptr;
  QPushButton* cheques_ = nullptr;
};
