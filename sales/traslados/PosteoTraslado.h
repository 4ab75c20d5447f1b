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
class clsRecordset;

// Stores a finished transfer in one transaction: every line's quantity
// (and its cells) leaves its source warehouse, only while the row still
// holds it unless the caller moves unchecked, so two stations cannot both
// move the last unit, and reaches its target (left alone when the target
// lies in an external database); each changed stock row keeps its previous
// quantity, is marked for the web exchange again and carries the posting's
// one server time and the logged-in user. The source side is recorded as
// one system adjustment of kind 6 (a row a line: the quantity before, the
// one left and the quantity moved, costed by what moved), the document row
// is written, the ledger rows of kind 4 carry the quantities read back and
// the unit's current cost and are marked valid with the document, and the
// serialised items moved are flagged for a serial review. Nothing is asked and
// nothing is shown inside the transaction: on false the caller shows
// Motivo() after the rollback (RenglonError() names the line), and the
// header and lines are left as they came. A serialised line brings one
// distinct serial a unit: they leave the source with it and are stored on
// its ledger row through the serials' store; without the store, or short of
// serials, the line is refused before anything is written.
class PosteoTraslado {
 public:
  // The named steps of the posting, for the failure hook. The stock move
  // comes first, then the reading of the lines' costs, the system
  // adjustment, the header, the ledger rows, the done mark, the valid mark,
  // the serial review flag and the commit.
  enum class Paso {
    Existencia,
    Encabezado,
    Renglones,
    Realizado,
    Estado,
    Confirmar,
    AjusteSistema,
    Costo,
    RevisarSerial,
    Seriales
  };
  // Postings the server undid, before the posting gives up.
  static constexpr int kIntentos = 3;
  // The reason code of the system adjustment of a transfer's source side.
  static constexpr qint32 kMotivoAjusteTraslado = 1;

  struct Opciones {
    ContextoAjusteSistema contexto = ContextoAjusteSistema::Actual();
    // The database server's time; unset: read from the server once per
    // posting.
    std::function<QDateTime()> ahora;
    // Written to DesdeVentanaSerial when 0 or more.
    qint32 desdeVentanaSerial = -1;
    // Asked before each step; false makes that step fail (for the tests of
    // a failure at each step). Unset: none fails.
    std::function<bool(Paso)> fallar;
    // The unchecked move of the quick window and of a sale's automatic
    // transfer: a source row that is missing is made with 0 and the source
    // may end below zero. Unset, a line the source does not hold stops the
    // posting with the line named.
    bool sinVerificarExistencia = false;
    // Runs of a posting the server undid, in all (1: no second run).
    int intentos = kIntentos;
  };

  PosteoTraslado(clsDB& db, Opciones opciones);

  bool ValidarTraslado(RegistroTraslado& encabezado, const std::vector<RenglonTraslado>& renglones);
  // The same, and on true the lines adopt what the posting read and
  // completed (lot "DEF", principal unit, both quantities after the move).
  bool ValidarTrasladoConLecturas(RegistroTraslado& encabezado, std::vector<RenglonTraslado>& renglones);

  const QString& Motivo() const { return motivo_; }
  // 1-based line that stopped the posting; 0 for none.
  qint32 RenglonError() const { return renglonError_; }
  // After a true ValidarTraslado: the lines as posted, with the lots and
  // units completed and the quantities read back. Empty after a false one.
  const std::vector<RenglonTraslado>& RenglonesPosteados() const { return posteados_; }

  // True when the inventory has a system warehouse, creating the one for
  // stock blocked by the system ("BLOQUEO", or "BLOQUEO001" onwards when
  // that code is taken) when there is none. False when a statement failed.
  static bool AsegurarDepositoBloqueo(clsDB& db, const QString& inv);

  static QString TextoSinRenglones();
  static QString TextoSerialesNoDisponibles();

 private:
  bool paso(Paso p);
  bool revisarAntes(const std::vector<RenglonTraslado>& renglones);
  bool completar(std::vector<RenglonTraslado>& lineas);
  bool moverExistencia(std::vector<RenglonTraslado>& lineas, const QDateTime& fecha, bool externo);
  bool registrarAjuste(std::vector<RenglonTraslado>& lineas, qint32& idAjuste);
  bool escribirEncabezado(RegistroTraslado& copia);
  bool escribirRenglones(qint32 id, const std::vector<RenglonTraslado>& lineas, const QDateTime& fecha,
                         bool anulado, const QString& dbDestino);
  // A serialised line: one distinct serial a unit, and the serials' store
  // installed; else the line is refused before anything is written.
  bool serialesCompletos(qint32 n, const RenglonTraslado& r);
  // The line's serials move to its target and are stored on its ledger row.
  bool guardarSeriales(qint32 n, const RenglonTraslado& r, qint64 idMovimiento, const QString& dbDestino);
  static QString textoSinSeriales();
  bool leerCostos(const std::vector<RenglonTraslado>& lineas);
  // The relative change of one stock row by the line: out of the source
  // with sale, into the target otherwise.
  bool mover(const RenglonTraslado& r, qint32 n, bool sale, const QDateTime& fecha);
  // Runs `inicio` + the lines' items as "?, ?, …" + ")" in slices, with the
  // inventory bound first, and hands over each row.
  bool porTramos(const std::vector<RenglonTraslado>& lineas, const QString& inicio,
                 const std::function<void(const clsRecordset&)>& fila);
  qint32 actualizar(const RenglonTraslado& r, const QString& deposito, bool sale, bool guardar,
                    const QDateTime& fecha);
  bool crearFila(const RenglonTraslado& r, qint32 n, const QString& deposito);
  bool fallo(const QString& motivo);
  bool falloRenglon(qint32 n, const RenglonTraslado& r, const QString& que);

  clsDB& db_;
  Opciones o_;
  QString motivo_;
  qint32 renglonError_ = 0;
  std::vector<RenglonTraslado> posteados_;
  // Per line of the attempt: the unit's cost and the lot's.
  std::vector<Monto> costoUnidad_, costoCapa_;
};
