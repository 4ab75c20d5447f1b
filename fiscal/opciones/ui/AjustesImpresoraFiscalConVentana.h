#pragma once
#include <functional>
#include <optional>

#include "configuracion/AjustesImpresoraFiscalEstacion.h"

class clsDB;
class clsOpcionManager;
class clsZelVuzazir;

// The workstation's stored settings with the options window behind the
// controller's configure command.
class AjustesImpresoraFiscalConVentana : public AjustesImpresoraFiscalEstacion {
 public:
  // Where the window reads and writes; by default the running program's.
  struct Almacenes {
    clsZelVuzazir* zel = nullptr;
    clsOpcionManager* opciones = nullptr;
    clsDB* db = nullptr;
  };
  explicit AjustesImpresoraFiscalConVentana(std::function<std::optional<Lectura>()> leer = {},
                                            std::function<std::optional<Almacenes>()> almacenes = {});
  // Shows the options window modally over the active window; false when
  // the program has no settings to edit.
  bool MostrarOpciones() override;

 private:
  std::function<std::optional<Almacenes>()> almacenes_;
};
