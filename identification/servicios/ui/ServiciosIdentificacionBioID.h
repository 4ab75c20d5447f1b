#pragma once
#include <functional>
#include <memory>

#include "ServiciosIdentificacion.h"

class FiltroCunaTeclado;
class clsDB;
class clsLectorBarras;
class clsLectorMSR;

// The identification devices as this floor provides them: the readers of
// the login dialog (the card reader, and the fingerprint reader once one is
// installed), the card reader's reading window (the credentials window
// assigns cards with it) and the scanner of the product entry window. A
// keyboard card reader or scanner is handed to the application's wedge
// filter while it reads, so a swipe or a scan never lands in a field.
class ServiciosIdentificacionBioID : public ServiciosIdentificacion {
 public:
  using CreadorLector = std::function<std::unique_ptr<clsLectorMSR>()>;
  using CreadorBarras = std::function<std::unique_ptr<clsLectorBarras>()>;
  // The fingerprint half of the login's readers; null while no fingerprint
  // reader is installed.
  using CreadorHuellas = std::function<std::unique_ptr<LectoresIdentificacion>()>;
  using BaseDatos = std::function<clsDB*()>;

  // Without a creator: the workstation's configured reader. The filter
  // belongs to the caller and outlives this object; null: none.
  explicit ServiciosIdentificacionBioID(FiltroCunaTeclado* filtro = nullptr, CreadorLector crear = nullptr);

  // Without one: the workstation's configured scanner.
  void EstablecerCreadorBarras(CreadorBarras crear);
  // The fingerprint readers, installed by their own area; none by default.
  void EstablecerCreadorHuellas(CreadorHuellas crear);
  // Where cards are looked up; by default the program's database.
  void EstablecerBaseDatos(BaseDatos db);

  std::unique_ptr<LectoresIdentificacion> CrearLectores() override;
  bool EsperarLecturaTarjeta(QWidget* dueno, DatosMSR& datos, bool& leida) override;
  std::unique_ptr<ILectorBarras> CrearLectorBarras(QWidget* ventana) override;

 private:
  FiltroCunaTeclado* filtro_;
  CreadorLector crear_;
  CreadorBarras crearBarras_;
  CreadorHuellas crearHuellas_;
  BaseDatos db_;
};
