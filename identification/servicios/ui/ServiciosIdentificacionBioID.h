#pragma once
#include <functional>
#include <memory>

#include "ServiciosIdentificacion.h"

class FiltroCunaTeclado;
class ILectorHuellas;
class clsDB;
class clsLectorBarras;
class clsLectorMSR;

// The identification devices as this floor provides them: the readers of
// the login dialog (the card reader and the fingerprint reader), the card
// reader's reading window (the credentials window assigns cards with it),
// the fingerprint service (the staff and credentials windows enrol fingers
// with it) and the scanner of the product entry window. A keyboard card
// reader or scanner is handed to the application's wedge filter while it
// reads, so a swipe or a scan never lands in a field.
class ServiciosIdentificacionBioID : public ServiciosIdentificacion {
 public:
  using CreadorLector = std::function<std::unique_ptr<clsLectorMSR>()>;
  using CreadorBarras = std::function<std::unique_ptr<clsLectorBarras>()>;
  using CreadorLectorHuellas = std::function<std::unique_ptr<ILectorHuellas>()>;
  // The fingerprint half of the login's readers; by default the users'
  // fingerprint identification on the program's connection.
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
  // A fingerprint service whose windows read with libfprint's first reader.
  std::unique_ptr<LectorHuellas> CrearLectorHuellas() override;

  // The fingerprint readers' creator (the tests' own reader); empty goes
  // back to libfprint's.
  void EstablecerCreadorLectorHuellas(CreadorLectorHuellas crear);

 private:
  FiltroCunaTeclado* filtro_;
  CreadorLector crear_;
  CreadorBarras crearBarras_;
  CreadorLectorHuellas crearLectorHuellas_;
  CreadorHuellas crearMitadHuellas_;
  BaseDatos db_;
};
