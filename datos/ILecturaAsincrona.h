#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

class clsDB;

// Reads a whole query while the program's windows keep painting (the
// window layer implements it behind a waiting window). False when the
// reading did not end well: closed before its end, or the query failed.
class ILecturaAsincrona {
 public:
  // What a reading brought: the names of the columns and every row.
  struct Resultado {
    QStringList columnas;
    QVector<QVector<QVariant>> filas;

    // The position of a column without regard to case (of two of the same
    // name, the later one, as the recordsets find it); -1 when there is none.
    int Columna(const QString& nombre) const {
      for (int i = static_cast<int>(columnas.size()) - 1; i >= 0; --i)
        if (columnas[i].compare(nombre, Qt::CaseInsensitive) == 0) return i;
      return -1;
    }
    // A cell; null for an unknown column or row.
    QVariant Valor(qsizetype fila, const QString& columna) const {
      const int c = Columna(columna);
      return c < 0 || fila < 0 || fila >= filas.size() ? QVariant() : filas[fila].value(c);
    }
  };

  virtual ~ILecturaAsincrona() = default;
  // The query run on db's database; on false resultado is not touched.
  virtual bool Leer(clsDB& db, const QString& sql, Resultado& resultado) = 0;
};
