#pragma once
#include <functional>

#include "numeracion/IRegistroDocumentoAsignado.h"

// A number assigned by hand to a sale, registered as the sale's issued
// document: numbered from the kind's series of the current company and
// branch, dated as the assignment window says, without any printer data
// (the assignment writes the printer's serial and Z itself).
class RegistroDocumentoAsignadoVenta : public IRegistroDocumentoAsignado {
 public:
  // The connection the questions before the transaction read from.
  explicit RegistroDocumentoAsignadoVenta(std::function<clsDB*()> base) : base_(std::move(base)) {}

  bool Preparar(Solicitud& solicitud, QString& motivo) override;
  bool Registrar(clsDB& db, const Solicitud& solicitud, QString& motivo) override;

 private:
  std::function<clsDB*()> base_;
};
