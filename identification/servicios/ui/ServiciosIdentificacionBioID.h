#pragma once
#include <functional>
#include <memory>

#include "ServiciosIdentificacion.h"

class FiltroCunaTeclado;
class ILectorHuellas;
class clsLectorMSR;

// The identification devices as this floor provides them: the card reader's
// reading window (the credentials window assigns cards with it) and the
// fingerprint service (the staff and credentials windows enrol fingers with
// it). A keyboard card reader is handed to the application's wedge filter
// while it reads, so the swipe never lands in a field.
class ServiciosIdentificacionBioID : public ServiciosIdentificacion {
 public:
  using CreadorLector = std::function<std::unique_ptr<clsLectorMSR>()>;
  using CreadorLectorHuellas = std::function<std::unique_ptr<ILectorHuellas>()>;

  // Without a creator: the workstation's configured reader. The filter
  // belongs to the caller and outlives this object; null: none.
  explicit ServiciosIdentificacionBioID(FiltroCunaTeclado* filtro = nullptr, CreadorLector crear = nullptr);

  bool EsperarLecturaTarjeta(QWidget* dueno, DatosMSR& datos, bool& leida) override;
  // A fingerprint service whose windows read with libfprint's first reader.
  std::unique_ptr<LectorHuellas> CrearLectorHuellas() override;

  // The fingerprint readers' creator (the tests' own reader); empty goes
  // back to libfprint's.
  void EstablecerCreadorLectorHuellas(CreadorLectorHuellas crear);

 private:
  FiltroCunaTeclado* filtro_;
  CreadorLector crear_;
  CreadorLectorHuellas crearHuellas_;
};
