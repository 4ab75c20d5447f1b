#pragma once
#include <QString>

#include "RegistroServicios.h"

class QWidget;
class clsDB;
struct DocumentoEntradaSalida;

// The posting of goods entry and exit documents (Ventas.
// ValidarEntradaSalidaInventario) that the posting engine installs. Until
// it does, nothing is posted and the caller is told that it is not
// available.
class ServiciosEntradaSalidaInventario {
 public:
  virtual ~ServiciosEntradaSalidaInventario() = default;

  // Checks and posts the document with its lines in one transaction of its
  // own on the given connection; the order number it gave comes back in
  // numeroPedido. False with error set when nothing was posted.
  virtual bool ValidarEntradaSalidaInventario(DocumentoEntradaSalida& documento, QWidget* dueno, clsDB& db,
                                              QString& numeroPedido, QString& error);
};
