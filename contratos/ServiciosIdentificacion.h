#pragma once
#include "RegistroServicios.h"

#include <memory>

class ILectorBarras;
class LectoresIdentificacion;
class LectorHuellas;
class QWidget;
struct DatosMSR;

// Magnetic-card and fingerprint identification, as the identification-
// devices subsystem provides it. Until it is installed no reader exists:
// the login dialog offers password and PIN only and shows no card or
// fingerprint picture; assigning a card says the reader is not configured,
// and enrolling fingerprints says they are not available.
class ServiciosIdentificacion {
 public:
  virtual ~ServiciosIdentificacion() = default;

  // The readers for one login dialog; null when there are none.
  virtual std::unique_ptr<LectoresIdentificacion> CrearLectores();

  // The card reader's own reading window (clsLectorMSR.EsperarLectura),
  // modal over dueno, until a card is read or the user gives up. False when
  // the reader is not configured or another program holds it (nothing was
  // shown); otherwise leida tells whether a card was read into datos.
  virtual bool EsperarLecturaTarjeta(QWidget* dueno, DatosMSR& datos, bool& leida);

  // The workstation's configured barcode scanner for a window that takes
  // scans (the product entry window): every scan reaches it and none is
  // typed into a field while the window is shown. Null when no scanner is
  // configured: the window reads the keyboard itself.
  virtual std::unique_ptr<ILectorBarras> CrearLectorBarras(QWidget* ventana);

  // A new fingerprint object; null when there is none, after telling the
  // user that fingerprints are not available.
  virtual std::unique_ptr<LectorHuellas> CrearLectorHuellas();
};
