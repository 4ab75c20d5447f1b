#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include "numeracion/DatosCorrelativo.h"

class clsDB;

// The numbering masters of one company and branch, as the numbering card
// edits them: the series of a document kind, one series' row, the save
// over the row that was read, and a new series of a kind beside its
// default one (a Dominican shop numbers its tax-credit and final-consumer
// vouchers apart). The default rows are made with the branch; nothing is
// deleted here.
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
    // A new series whose code the kind already has in the branch.
    Existe,
    // A new series of a kind the branch does not number (no default row),
    // or of the control numbers, which are one sequence of the company.
    TipoNoNumerado,
    Error,
  };

  // A document kind the branch numbers: its code and name.
  struct TipoDocumento {
    qint32 idDocumento = 0;
    QString Descripcion;
  };
  // The longest series code.
  static constexpr int kLongitudSerie = 12;

  AlmacenCorrelativo(clsDB& db, const QString& idCompania, const QString& idSede)
      : db_(db), compania_(idCompania), sede_(idSede) {}

  // The series of the kind, in the database's order; false when the query
  // failed.
  bool Series(qint32 idDocumento, QStringList& series);
  Resultado Leer(qint32 idDocumento, const QString& serie, DatosCorrelativo& datos);
  // The kinds a new series may be added to: those of the branch's default
  // series but the control numbers, by kind.
  bool TiposDocumento(QList<TipoDocumento>& tipos);
  // Adds the series `datos.Serie` (trimmed, in capitals) to its kind, with
  // the kind's name and control-number rule of its default row and the
  // values given; `datos` is left as the new row reads.
  Resultado Agregar(DatosCorrelativo& datos);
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
