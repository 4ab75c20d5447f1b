#pragma once
#include <QString>

#include <functional>
#include <memory>

#include "fichas/ui/FichaEstandar.h"

class AlmacenCodigoDescripcion;
class QLineEdit;
class clsDB;

// A card of a code table of two columns: the code and its name, kept in
// upper case. The store says which table; the cards of brands, zones and
// the like only name it and add their own buttons.
class FichaCodigoDescripcion : public FichaEstandar {
  Q_OBJECT

 public:
  using FabricaAlmacen = std::function<std::unique_ptr<AlmacenCodigoDescripcion>(clsDB&)>;

  // `descripcionNuevaEsCodigo`: a new row starts with its code as name.
  FichaCodigoDescripcion(const Definicion& definicion, const QString& titulo, FabricaAlmacen almacen,
                         bool descripcionNuevaEsCodigo, QWidget* parent = nullptr);
  ~FichaCodigoDescripcion() override;

  bool LlenarCodigo() override;
  bool Local_LlenarForm(ArgumentosLlenarForm& a) override;
  void local_MostrarCampos(bool mostrar) override;
  void local_FocoPrimerCampo() override;

  QLineEdit* txtDescripcion() const { return descripcion_; }

 protected:
  bool Local_GuardarRegistro() override;
  // A row still named elsewhere is refused by the keys of the rows that
  // name it; the database layer shows why.
  bool Local_EliminarRegistro() override;

 private:
  FabricaAlmacen almacen_;
  bool descripcionNuevaEsCodigo_ = false;
  QLineEdit* descripcion_ = nullptr;
};
