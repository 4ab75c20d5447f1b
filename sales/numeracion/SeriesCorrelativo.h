#pragma once
#include <QString>
#include <QtGlobal>

#include "numeracion/NumeroCorrelativo.h"
#include "numeracion/PedidoCorrelativo.h"

class clsDB;
class clsRecordset;

// Document numbers from the series of table Correlativo: one row per
// document kind, company, branch and series holding the next number to
// hand out, and the company's control numbers as a sequence of their own
// (kind 11, every row of the company moved together).
//
// Numbering comes in two steps so that no question waits inside a
// transaction: PrepararCorrelativo, before the posting begins, chooses the
// series and asks any number the user types; ObtenerCorrelativo, inside the
// posting's transaction, takes the number and advances the series and the
// control sequence under the rows' lock, so two stations never get one
// number and a rolled-back posting gives its number back.
class SeriesCorrelativo {
 public:
  static constexpr qint32 kTipoNumeroControl = 11;

  explicit SeriesCorrelativo(clsDB& db) : db_(db) {}

  // The company's control sequence. A company without one reads as next
  // number 1, prefix "00-", typed by hand, and answers false; a query that
  // fails leaves the outputs as they were and answers false.
  bool LeerNumeroControl(const QString& idCompania, qint32& siguiente, QString& prefijo, bool& manual);
  // Moves the company's control sequence: one step up, or to the next
  // number and prefix given. Whether the statement ran.
  bool AvanzarNumeroControl(const QString& idCompania, qint32 siguiente, const QString& prefijo, bool incrementar);

  // Before the transaction: fills the current company and branch when none
  // is named, takes the branch's series for the customer's taxpayer type
  // when it keeps any (else those for every customer), lets the user choose
  // when that leaves more than one, and asks for the numbers a manual
  // series or a manual control sequence needs. False when no series serves
  // the document (motivo says so) or the user cancelled (motivo empty).
  bool PrepararCorrelativo(PedidoCorrelativo& pedido, QString& motivo);

  // Inside the caller's transaction, never asking: the number of a prepared
  // request, its control number and resolution, with the series advanced
  // past it. False with the reason when the series is missing or a
  // statement failed; the caller rolls its document back.
  bool ObtenerCorrelativo(const PedidoCorrelativo& pedido, NumeroCorrelativo& numero, QString& motivo);

 private:
  bool LeerSerie(const PedidoCorrelativo& pedido, clsRecordset& rs, bool bloquear, QString& motivo);
  bool TomarNumeroControl(const QString& idCompania, qint32& numero, QString& prefijo, QString& motivo);

  clsDB& db_;
};
