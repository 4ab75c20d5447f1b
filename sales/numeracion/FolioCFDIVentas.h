#pragma once
#include <QString>

#include "cfdi/IFolioCFDI.h"

class clsDB;

// The electronic invoice's folio from the document kind's series: the
// series chosen (asked when the branch has several) before anything is
// written, then the number taken and the series advanced in a transaction
// of its own, committed at once. The folio is spent even when the invoice
// later fails: it is written in a sealed file, so it is never handed out
// twice. Never asks while a transaction is open.
class FolioCFDIVentas : public IFolioCFDI {
 public:
  // db null: the program's database; empty company: the current company
  // and branch.
  explicit FolioCFDIVentas(clsDB* db = nullptr, QString idCompania = {}, QString idSedeCompania = {})
      : db_(db), idCompania_(std::move(idCompania)), idSedeCompania_(std::move(idSedeCompania)) {}

  bool ObtenerCorrelativo(qint32 tipoDocumento, qint32& numero, QString& prefijo, QString& motivo) override;

 private:
  clsDB* db_;
  QString idCompania_;
  QString idSedeCompania_;
};
