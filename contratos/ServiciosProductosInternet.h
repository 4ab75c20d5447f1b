#pragma once
#include "RegistroServicios.h"

#include <QString>

class QWidget;

// The online product look-up window (frmBusquedaBarcodeInternet), which the
// online services part fills: it takes a barcode, may be held to that code
// alone, may search at once, is shown modally and tells which result the
// user chose. Until that part is installed the user is told it is not
// available and nothing is chosen.
class ServiciosProductosInternet {
 public:
  struct Peticion {
    QString codigo;                 // put into the window's code box
    bool soloUnicoCodigo = false;   // the user may search this code only
    bool buscarAlAbrir = false;     // search at once
    QWidget* dueno = nullptr;
  };
  // What the user chose in the window.
  struct Resultado {
    QString descripcion;
    QString marca;
    QString barcode;
    QString urlImagen;              // may be empty
  };

  virtual ~ServiciosProductosInternet() = default;

  // Shows the window; true (with the result) when the user chose one.
  virtual bool BuscarProducto(const Peticion& peticion, Resultado& resultado);
};
