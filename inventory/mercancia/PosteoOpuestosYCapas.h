#pragma once
#include "ServiciosEntradaSalidaInventario.h"

struct typeDatosImportacion;

class clsRenglonESInventario;

// The posting of the documents of one goods line collection: each document
// handed to it gets the collection's opposite lines (the raw materials of
// its composite lines, an exchange's outgoing goods) and is posted through
// the inner posting in one transaction that first makes the new lots its
// entry lines receive (clsRenglonESInventario::ValidarConCapasNuevas). A
// window or save that posts through a ServiciosEntradaSalidaInventario
// takes it in the installed one's place.
class PosteoOpuestosYCapas : public ServiciosEntradaSalidaInventario {
 public:
  // Null posting: the session's (PosteoSesionMercancia), which records an
  // ordinary entry's purchase.
  explicit PosteoOpuestosYCapas(clsRenglonESInventario& renglones, ServiciosEntradaSalidaInventario* posteo = nullptr)
      : renglones_(renglones), posteo_(posteo) {}

  // On failure the document is as it was given.
  bool ValidarEntradaSalidaInventario(DocumentoEntradaSalida& documento, QWidget* dueno, clsDB& db,
                                      QString& numeroPedido, QString& error) override;

  // The import settlement stored on the header of the documents posted
  // (null: national documents); kept by pointer, it must outlive them.
  void Liquidacion(const typeDatosImportacion* liquidacion) { liquidacion_ = liquidacion; }

 private:
  clsRenglonESInventario& renglones_;
  ServiciosEntradaSalidaInventario* posteo_;
  const typeDatosImportacion* liquidacion_ = nullptr;
};
