#pragma once
#include <QList>

#include "departamentos/AlmacenCategorias.h"
#include "fichas/ui/FichaEstandar.h"

class QCheckBox;
class QLineEdit;

// The transaction categories card: a category's code, description and the
// documents it is offered for. The line categories card is the same card
// over its own table.
class frmCategorias : public FichaEstandar {
  Q_OBJECT

 public:
  static constexpr qint32 kFicha = 45;
  static constexpr qint32 kPermiso = 25034;

  explicit frmCategorias(QWidget* parent = nullptr);

  bool LlenarCodigo() override;
  bool Local_LlenarForm(ArgumentosLlenarForm& a) override;
  void local_MostrarCampos(bool mostrar) override;
  void local_FocoPrimerCampo() override;

  QLineEdit* txtDescripcion() const { return descripcion_; }
  QCheckBox* chk(int i) const { return chk_.value(i); }
  int NumeroBanderas() const { return static_cast<int>(chk_.size()); }

 protected:
  frmCategorias(AlmacenCategorias::Tabla tabla, qint32 ficha, qint32 permiso, const char* titulo,
                QWidget* parent);
  bool Local_GuardarRegistro() override;
  bool Local_EliminarRegistro() override;

 private:
  static FichaEstandar::Definicion definicionFicha(AlmacenCategorias::Tabla tabla, qint32 ficha, qint32 permiso);

  AlmacenCategorias::Tabla tabla_;
  QLineEdit* descripcion_ = nullptr;
  QList<QCheckBox*> chk_;
};
