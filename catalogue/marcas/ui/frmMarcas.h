#pragma once
#include "fichas/ui/FichaCodigoDescripcion.h"

class QPushButton;

// The brands card: a brand's code and its name, in upper case. The default
// brand "DEF" can be changed but not deleted.
class frmMarcas : public FichaCodigoDescripcion {
  Q_OBJECT

 public:
  static constexpr qint32 kFicha = 8;
  static constexpr qint32 kFichaHistorial = 88;
  static constexpr qint32 kPermiso = 20007;

  explicit frmMarcas(QWidget* parent = nullptr);

  QPushButton* bInforme() const { return informe_; }
  void bInforme_Click();

 private:
  QPushButton* informe_ = nullptr;
};
