#pragma once
#include <optional>

#include "bancos/IDialogoMovimientoBanco.h"
#include "caja/SesionCaja.h"

class clsDB;

// The builder's questions asked in the parameters dialog, modal over the
// active window, on the application's database unless given another.
class DialogoMovimientoBancoQt : public IDialogoMovimientoBanco {
 public:
  explicit DialogoMovimientoBancoQt(clsDB* db = nullptr, std::optional<SesionCaja> sesion = std::nullopt);

  bool Disponible() const override { return true; }
  bool Pedir(const PreguntaMovimientoBanco& pregunta, RespuestaMovimientoBanco& respuesta) override;

 private:
  clsDB* db_;
  std::optional<SesionCaja> sesion_;
};
