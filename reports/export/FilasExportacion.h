#pragma once
#include <QString>
#include <QVariant>

// The records an export walks through, forwards from the first, with their
// fields read by name from the current one (the report's recordset, or a
// stand-in).
class FilasExportacion {
 public:
  virtual ~FilasExportacion() = default;
  virtual void MoveFirst() = 0;
  virtual void MoveNext() = 0;
  virtual bool Eof() const = 0;
  // The current record's value of the field (a null QVariant for a null
  // field); false when the records have no such field.
  virtual bool Leer(const QString& campo, QVariant& valor) const = 0;
};
