#pragma once
#include <QString>
#include <QVariant>
#include <QtGlobal>

class clsDB;
class clsRecordset;

// Optimistic concurrency on a row that carries the row version RWVS, an
// integer that every update of the row increments. A window captures the
// stamp when it loads the record; before it writes it either asks TSOK on a
// fresh read (an early warning only: another station may still write between
// the read and the write) or, to decide, writes through ActualizarConSello,
// whose UPDATE only matches while RWVS still holds the captured stamp, so of
// two stations saving the same row exactly one succeeds.
class clsRegTS {
 public:
  enum class ResultadoSello { Guardado, Conflicto, Error };

  // Captures RWVS of the current row. EOF/BOF, a missing column, a closed
  // set or a NULL stamp leave nothing captured, never an error.
  void CapturarTS(const clsRecordset& rs);
  // True when saving may go on: nothing captured, a NULL stamp on the fresh
  // read, or the same stamp. A different stamp, a set that cannot be read
  // (no row, no column) or a stamp that cannot be compared give false.
  bool TSOK(const clsRecordset& rs) const;
  // The standard conflict warning; Encabezado replaces its first sentence.
  void MensajeNoSeGuardaranCambios(const QString& Encabezado = QString()) const;

  bool Capturado() const { return capturado_; }
  QVariant Sello() const { return sello_; }
  // Takes a stamp read some other way (after a saved write has committed,
  // the stamp ActualizarConSello gave).
  void AdoptarSello(const QVariant& sello);
  void Olvidar();

  // "UPDATE Tabla SET Asignaciones, RWVS = <next> WHERE (CondicionClave) AND
  // RWVS = <captured>", the affected-row count deciding: Guardado when the
  // row still had the captured stamp, Conflicto when it did not (changed or
  // removed), Error when the statement failed (shown unless AvisarError is
  // off). Without a captured stamp (a record never stored with one) the row
  // is written by its key alone. The object keeps its stamp: the caller
  // adopts SelloNuevo once its transaction has committed, so a failed save
  // can be retried as it was (SelloNuevo is 0 after a write without a
  // stamp: the caller re-reads the row to capture one). Tabla, Asignaciones and CondicionClave are the
  // caller's SQL, with values from the SQL text builder.
  ResultadoSello ActualizarConSello(clsDB& db, const QString& Tabla, const QString& Asignaciones,
                                    const QString& CondicionClave, qint64* SelloNuevo = nullptr,
                                    bool AvisarError = true) const;

  static QString TituloConflicto();
  static QString TextoConflicto(const QString& Encabezado);

 private:
  QVariant sello_;
  bool capturado_ = false;
};
