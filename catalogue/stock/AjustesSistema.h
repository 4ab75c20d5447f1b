#pragma once
#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <memory>
#include <optional>

#include "numeros/Monto.h"
#include "stock/AjusteSistema.h"
#include "stock/ContextoAjusteSistema.h"

class clsDB;
class clsSentenciaPreparada;

// The system adjustments of one document on one connection: the header
// they all hang under, their ledger rows and the relative stock moves they
// record. The server's time is read once, with the first row that needs
// it, and every header and ledger row of the document carries it; each
// statement is prepared once, with its first use, and every row only binds
// its values.
// Nothing here opens a transaction or shows a message: a failed statement
// is reported by the database layer and the member answers false (or 0),
// and it is for the caller's transaction to keep or undo what was written.
class AjustesSistema {
 public:
  AjustesSistema(clsDB& db, ContextoAjusteSistema contexto);
  ~AjustesSistema();
  AjustesSistema(const AjustesSistema&) = delete;
  AjustesSistema& operator=(const AjustesSistema&) = delete;

  // A new header marked as made by the system; its number, 0 when the
  // header could not be written or no upload batch could be had.
  qint32 CrearAjusteSistema();

  // Writes the ledger row of a. With idAjuste below 1 a new header is made
  // first and its number handed back, so a chain of moves shares one
  // header. Without a header no row is written and the answer is false.
  bool InsertarAjusteSistema(AjusteSistema& a, qint32& idAjuste);

  // Moves the stock row of the document's inventory by x (removes it for
  // kind 9, adds it for any other kind) as one relative update and records
  // the quantity that results. False when no such row is stored, or the
  // update or its record failed.
  bool MoverExistencia(const QString& idItem, const QString& deposito, const Monto& x, const QString& unidad,
                       const QString& capa, qint32 tipo, qint32& idAjuste);

  // The quantity of a stock row of the document's inventory: 0 when there
  // is no row, no value when it could not be read.
  std::optional<Monto> Existencia(const QString& idItem, const QString& unidad, const QString& deposito,
                                  const QString& capa);

  const ContextoAjusteSistema& Contexto() const { return contexto_; }
  clsDB& DB() { return db_; }

 private:
  bool fechaDocumento(QVariant& fecha);
  clsSentenciaPreparada& sentencia(std::unique_ptr<clsSentenciaPreparada>& s, const QString& sql);

  clsDB& db_;
  ContextoAjusteSistema contexto_;
  QString sqlMovimiento_;
  QString sqlCabecera_;
  std::unique_ptr<clsSentenciaPreparada> movimiento_, cabecera_, existencia_, quitar_, agregar_;
  QVariant fecha_;
};
