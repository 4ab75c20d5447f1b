#pragma once
#include <functional>

#include "seriales/IFormularioDatosSerial.h"

class clsDB;
class frmDescriptorServicio;

// The serials' data form as the descriptor form of their mask, shown
// modally over the serial window on the program's database.
class FormularioDatosSerialQt : public IFormularioDatosSerial {
 public:
  // The database the form reads (empty: the program's); called with the
  // form once laid out, instead of showing it (tests).
  using BaseDatos = std::function<clsDB*()>;
  using AlMostrar = std::function<void(frmDescriptorServicio& ventana)>;

  explicit FormularioDatosSerialQt(BaseDatos db = nullptr, AlMostrar alMostrar = nullptr);

  bool Disponible() const override { return true; }
  bool Capturar(QObject* padre, const QString& mascara, const QString& serial, QStringList& valores) override;

 private:
  BaseDatos db_;
  AlMostrar alMostrar_;
};
