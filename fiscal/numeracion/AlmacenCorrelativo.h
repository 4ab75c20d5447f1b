#pragma once
#include <QString>
#include <QStringList>

#include "numeracion/DatosCorrelativo.h"

class clsDB;

// The numbering masters of one company and branch, as the numbering card
// edits them: the series of a document kind, one series' row, and the save
// over the row that was read. Rows are made with the branch and never
// added or deleted here.
class AlmacenCorrelativo {
 public:
  enum class Resultado {
    Hecho,
    NoExiste,
    // The series was left empty: it names no row.
    SerieVacia,
    // Somebody saved the row, or a posting took a number from it, after it
    // was read: nothing was written and the row must be read again.
    CambiadoPorOtro,
    Error,
  };

  AlmacenCorrelativo(clsDB& db, const QString& idCompania, const QString& idSede)
      : db_(db), compania_(idCompania), sede_(idSede) {}

  // The series of the kind, in the database's order; false when the query
  // failed.
  bool Series(qint32 idDocumento, QStringList& series);
  Resultado Leer(qint32 idDocumento, const QString& serie, DatosCorrelativo& datos);
  // Writes the values over the row read (its kind and series): prefix and
  // resolution number trimmed in capitals and null when empty, the
  // resolution's columns null while it is off, its date without time.
  Resultado Guardar(const DatosCorrelativo& datos);
  // The stamp and number after a save, for a second save of the card.
  static void Guardado(DatosCorrelativo& datos) {
    ++datos.RWVS;
    datos.CorrelativoLeido = datos.Correlativo;
  }

 private:
  clsDB& db_;
  QString compania_;
  QString sede_;
};
