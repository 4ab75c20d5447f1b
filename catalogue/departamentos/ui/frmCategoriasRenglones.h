#pragma once
#include "departamentos/ui/frmCategorias.h"

// The line categories card: the categories a sale line may carry, without
// the purchases flag.
class frmCategoriasRenglones : public frmCategorias {
  Q_OBJECT

 public:
  static constexpr qint32 kFicha = 51;
  static constexpr qint32 kPermiso = 25038;

  explicit frmCategoriasRenglones(QWidget* parent = nullptr);
};
