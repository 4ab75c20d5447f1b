#pragma once
#include <QString>
#include <QtGlobal>

#include <optional>

#include "traslados/PosteoTraslado.h"
#include "traslados/RegistroTraslado.h"

class clsDB;
class clsTrasladoMercancia;

// What a transfer window calls to store the transfer it composed: the
// checks that need no transaction first (lines, serials), then the posting
// of the lines in one transaction, and after its commit the collection
// takes the ids and what the posting read back. The author is the user the
// posting's context names (the logged-in one), never a typed one. On
// failure nothing is stored, the collection keeps its lines as they were
// and only ErrorRenglonCantidad names the line that stopped the posting;
// the window shows Motivo() after that. The lines' targets go all to this
// database or all to one external one (DestinoExternoTraslado), which the
// document names; a mix, or a document naming another database, is refused
// before the transaction. After the commit every line carries what the
// posting read (the source's and target's quantities after the move, its
// lot and unit) and the id of its ledger row, and the collection the
// external database its targets belong to.
class PosteoSesionTraslado {
 public:
  struct Opciones {
    // Unset: the session's context (company, branch, inventory, logged-in
    // user, upload batch) and the database server's clock.
    std::optional<PosteoTraslado::Opciones> Posteo;
    // The unchecked move of the quick window and of a sale's automatic
    // transfer: the source may end below zero.
    bool SinVerificarExistencia = false;
  };

  explicit PosteoSesionTraslado(clsDB& db);
  PosteoSesionTraslado(clsDB& db, Opciones opciones);

  // The checks made before any transaction; false with the reason.
  static bool Revisar(const clsTrasladoMercancia& traslado, QString& motivo);
  // Posts the collection's lines under `encabezado`, which adopts its id
  // and state after the commit only.
  bool Validar(clsTrasladoMercancia& traslado, RegistroTraslado& encabezado);

  const QString& Motivo() const { return motivo_; }
  // The line that stopped the last posting; 0 for none.
  qint32 RenglonError() const { return renglonError_; }

  // The posting's options of the running application.
  static PosteoTraslado::Opciones OpcionesSesion();

 private:
  clsDB& db_;
  Opciones o_;
  QString motivo_;
  qint32 renglonError_ = 0;
};
