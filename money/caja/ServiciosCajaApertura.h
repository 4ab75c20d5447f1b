#pragma once
#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include "ServiciosCaja.h"
#include "caja/SesionCaja.h"

class clsDB;
class IDialogosCaja;

// The opening of this workstation's register offered where an operation
// found it closed (OfertaAperturaCaja); the rest of the cash services stay
// with the one this was installed over.
class ServiciosCajaApertura : public ServiciosCaja {
 public:
  using FuenteBase = std::function<clsDB*()>;
  using FuenteSesion = std::function<SesionCaja()>;

  // With no database, session or questions given, the application's.
  explicit ServiciosCajaApertura(std::shared_ptr<ServiciosCaja> anterior, FuenteBase base = {},
                                 FuenteSesion sesion = {}, std::shared_ptr<IDialogosCaja> dialogos = {});

  Monto ContarDinero(QWidget* dueno) override { return anterior_->ContarDinero(dueno); }
  QString CajaEstacion(bool refrescar) override { return anterior_->CajaEstacion(refrescar); }
  std::optional<bool> EstadoCaja(const QString& idCaja) override { return anterior_->EstadoCaja(idCaja); }
  // Nothing is offered while no database is open.
  std::optional<bool> OfrecerApertura(const QString& pregunta, const QString& titulo) override;

 private:
  std::shared_ptr<ServiciosCaja> anterior_;
  FuenteBase base_;
  FuenteSesion sesion_;
  std::shared_ptr<IDialogosCaja> dialogos_;
};
