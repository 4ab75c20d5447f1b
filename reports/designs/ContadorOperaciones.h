#pragma once
#include <QtGlobal>

// The running number a book or a voucher prints on each of its lines
// ("NUM. OPER."): it counts printed records, not layout passes. A band laid
// out again for the same record (a line moved to the next page, a footer
// laid out twice) asks with the same record key and gets the same number.
class ContadorOperaciones {
 public:
  // The number of the record: one more than the last record's when the key
  // is new, the same number when the key is the last one counted.
  int Contar(qint64 registro);
  // Back to no record counted (the report's or the group's start).
  void Reiniciar();
  int Valor() const { return valor_; }

 private:
  int valor_ = 0;
  bool hayUltimo_ = false;
  qint64 ultimo_ = 0;
};
