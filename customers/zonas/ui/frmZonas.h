#pragma once
#include "fichas/ui/FichaCodigoDescripcion.h"

// The sales zones card: a zone's code and its name, in upper case. The
// default zone "DEF" can be renamed but not deleted, and a zone that
// customers or branches still name stays.
class frmZonas : public FichaCodigoDescripcion {
  Q_OBJECT

 public:
  static constexpr qint32 kFicha = 37;
  static constexpr qint32 kPermiso = 25026;

  explicit frmZonas(QWidget* parent = nullptr);
};
