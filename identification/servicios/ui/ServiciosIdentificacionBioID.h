#pragma once
#include <functional>
#include <memory>

#include "ServiciosIdentificacion.h"

class FiltroCunaTeclado;
class clsLectorMSR;

// The identification devices as this floor provides them: for now the card
// reader's reading window (the credentials window assigns cards with it).
// A keyboard card reader is handed to the application's wedge filter while
// it reads, so the swipe never lands in a field.
class ServiciosIdentificacionBioID : public ServiciosIdentificacion {
 public:
  using CreadorLector = std::function<std::unique_ptr<clsLectorMSR>()>;

  // Without a creator: the workstation's configured reader. The filter
  // belongs to the caller and outlives this object; null: none.
  explicit ServiciosIdentificacionBioID(FiltroCunaTeclado* filtro = nullptr, CreadorLector crear = nullptr);

  bool EsperarLecturaTarjeta(QWidget* dueno, DatosMSR& datos, bool& leida) override;

 private:
  FiltroCunaTeclado* filtro_;
  CreadorLector crear_;
};
