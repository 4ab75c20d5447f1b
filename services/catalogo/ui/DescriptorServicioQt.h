#pragma once
#include <functional>

#include "renglones/IDescriptorServicio.h"

class clsDB;
class frmDescriptorServicio;

// The descriptor form for service lines and orders: laid out from the mask,
// shown modally over the caller's window on the program's database.
class DescriptorServicioQt : public IDescriptorServicio {
 public:
  // The database the forms read (empty: the program's); called with each
  // form once laid out, instead of showing it (tests).
  using BaseDatos = std::function<clsDB*()>;
  using AlMostrar = std::function<void(frmDescriptorServicio& ventana)>;

  explicit DescriptorServicioQt(BaseDatos db = nullptr, AlMostrar alMostrar = nullptr);

  bool Disponible() const override { return true; }
  bool PedirDescriptorServicio(QObject* padre, const QString& mascara, QString& texto, QString& auxiliar) override;

 private:
  BaseDatos db_;
  AlMostrar alMostrar_;
};
