#pragma once
#include "FilasExportacion.h"

class clsRecordset;

// The report's own recordset as the records of an export; an absent set
// has no records. A date column that the engine gives as text (SQLite)
// comes as a date, as the other engine gives it.
class FilasRecordset : public FilasExportacion {
 public:
  explicit FilasRecordset(clsRecordset* rs) : rs_(rs) {}
  void MoveFirst() override;
  void MoveNext() override;
  bool Eof() const override;
  bool Leer(const QString& campo, QVariant& valor) const override;

 private:
  clsRecordset* rs_;
};
