#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantList>

class clsRecordset;

// A count a group header shows of its own group before its records are
// laid out: the records of each group, read ahead from the report's data.
// A group is the set of records with the same values in its columns (the
// data comes ordered by them, so each group is one run of records).
class CuentaAdelantadaGrupos {
 public:
  // For each distinct combination of the group columns, how many records
  // have a value (not NULL) in `contada`; every record when `contada` is
  // empty. Reads from the current record to the end without moving the set.
  static QHash<QString, qint64> Contar(const clsRecordset& rs, const QStringList& columnasGrupo,
                                       const QString& contada);
  // The key of a group by its columns' values, as Contar keys them.
  static QString Clave(const QVariantList& valores);
};
