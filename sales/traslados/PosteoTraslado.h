#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <vector>

#include "stock/ContextoAjusteSistema.h"
#include "traslados/RegistroTraslado.h"
#include "traslados/RenglonTraslado.h"

class clsDB;

// Stores a finished transfer in one transaction: every line's quantity
// leaves its source warehouse (only while the row still holds it, so two
// stations cannot both move the last unit) and reaches its target, the
// document row is written, the ledger rows of kind 4 carry the item's
// average cost and are marked valid with the document. Nothing is asked
// and nothing is shown inside the transaction: on false the caller shows
// Motivo() after the rollback, and the header is left as it came. After
// the commit the serialised items moved are flagged for a serial review;
// that flag never undoes the transfer.
class PosteoTraslado {
 public:
  // The named steps of the posting, in their order, for the failure hook.
  enum class Paso { Existencia, Encabezado, Renglones, Realizado, Estado, Confirmar };
  // Postings the server undid, before the posting gives up.
  static constexpr int kIntentos = 3;

  struct Opciones {
    ContextoAjusteSistema contexto = ContextoAjusteSistema::Actual();
    // The database server's time; unset: the local clock.
    std::function<QDateTime()> ahora;
    // Written to DesdeVentanaSerial when 0 or more.
    qint32 desdeVentanaSerial = -1;
    // Asked before each step; false makes that step fail (for the tests of
    // a failure at each step). Unset: none fails.
    std::function<bool(Paso)> fallar;
  };

  PosteoTraslado(clsDB& db, Opciones opciones);

  bool ValidarTraslado(RegistroTraslado& encabezado, const std::vector<RenglonTraslado>& renglones);

  const QString& Motivo() const { return motivo_; }
  // 1-based line that stopped the stock move; 0 for none.
  qint32 RenglonError() const { return renglonError_; }

  // True when the inventory has a system warehouse, creating the one for
  // stock blocked by the system ("BLOQUEO", or "BLOQUEO001" onwards when
  // that code is taken) when there is none. False when a statement failed.
  static bool AsegurarDepositoBloqueo(clsDB& db, const QString& inv);

  static QString TextoSinRenglones();

 private:
  bool paso(Paso p);
  bool moverExistencia(const std::vector<RenglonTraslado>& renglones);
  bool escribirEncabezado(RegistroTraslado& copia);
  bool escribirRenglones(qint32 id, const std::vector<RenglonTraslado>& renglones, const QDateTime& fecha,
                         bool anulado);
  // The source's guarded decrement and the target's increment of line n.
  bool sacar(const RenglonTraslado& r, qint32 n);
  bool llevar(const RenglonTraslado& r, qint32 n);
  qint32 ajustar(const RenglonTraslado& r, const QString& deposito, bool sale);
  bool fallo(const QString& motivo);

  clsDB& db_;
  Opciones o_;
  QString motivo_;
  qint32 renglonError_ = 0;
};
