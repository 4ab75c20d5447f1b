#pragma once
#include <memory>
#include <optional>

#include "ServiciosEntradaSalidaInventario.h"
#include "compras/PosteoCompra.h"
#include "entradas/PosteoEntradaSalida.h"
#include "stock/typeDatosImportacion.h"

// The posting a goods save hands its document to. Given a posting, that
// one; otherwise the session's own, which records the supplier's purchase
// of an ordinary entry (its options from the session unless given) inside
// the entry's transaction. An import document's settlement goes with the
// document, so that its header keeps the settlement's columns.
class PosteoSesionMercancia : public ServiciosEntradaSalidaInventario {
 public:
  struct Opciones {
    // Null: the installed posting when it is not the stock one, otherwise
    // the session's (below).
    ServiciosEntradaSalidaInventario* Posteo = nullptr;
    // The session's posting; unset: PosteoEntradaSalida::Entorno::Actual().
    std::optional<PosteoEntradaSalida::Entorno> Entorno;
    // The purchase options of an ordinary entry when the posting's
    // environment gives none; unset: OpcionesCompraSesion().
    std::optional<PosteoCompra::Opciones> Compra;
    // Null: a national document.
    const typeDatosImportacion* Liquidacion = nullptr;
  };

  explicit PosteoSesionMercancia(Opciones opciones);

  bool ValidarEntradaSalidaInventario(DocumentoEntradaSalida& documento, QWidget* dueno, clsDB& db,
                                      QString& numeroPedido, QString& error) override;

  // The purchase options of the running application: its session, the
  // user's rights, this workstation's box, the inventory in use.
  static PosteoCompra::Opciones OpcionesCompraSesion();

 private:
  Opciones o_;
  std::unique_ptr<PosteoEntradaSalida> propio_;
};
