#pragma once
#include <functional>
#include <memory>

#include "ServiciosCaja.h"
#include "caja/SesionCaja.h"

class clsDB;
class IDialogosCaja;

// The opening of a shift that other windows offer when they find the
// register closed (the office sale as it starts, among them): the same
// opening the register window and the payment on account run. The rest of
// the cash services stay with what was installed before.
class ServiciosCajaApertura : public ServiciosCaja {
 public:
  using FuenteBase = std::function<clsDB*()>;
  using FuenteSesion = std::function<SesionCaja()>;

  // With no database, session or register dialogs given, the
  // application's.
  explicit ServiciosCajaApertura(std::shared_ptr<ServiciosCaja> anterior, FuenteBase base = {},
                                 FuenteSesion sesion = {}, std::shared_ptr<IDialogosCaja> dialogos = {});

  Monto ContarDinero(QWidget* dueno) override { return anterior_->ContarDinero(dueno); }
  QString CajaEstacion(bool refrescar) override { return anterior_->CajaEstacion(refrescar); }
  std::optional<bool> EstadoCaja(const QString& idCaja) override { return anterior_->EstadoCaja(idCaja); }
  bool OfrecerApertura(const QString& idCaja, const QString& pregunta, const QString& titulo) override;

 private:
  std::shared_ptr<ServiciosCaja> anterior_;
  FuenteBase base_;
  FuenteSesion sesion_;
  std::shared_ptr<IDialogosCaja> dialogos_;
};
