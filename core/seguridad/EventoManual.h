#pragma once
#include <QString>
#include <QtGlobal>

class ServiciosSeguridad;
class clsDB;
class clsSQLSyntaxEngine;

// A business event a user writes into the event log by hand: a short code
// and a description. Every such event has type 18; the codes used before
// are offered again.
class EventoManual {
 public:
  static constexpr qint32 kTipo = 18;
  static constexpr int kLargoCodigo = 5;
  static constexpr int kLargoDescripcion = 255;
  static const QString kCodigoPredeterminado;  // "DEF", for a code left empty

  // The code as kept: the first five characters of the upper-cased text,
  // then trimmed (leading blanks count among the five).
  static QString NormalizarCodigo(const QString& texto);
  // The description as kept: trimmed, upper-cased, at most 255 characters.
  static QString NormalizarDescripcion(const QString& texto);
  // The codes of the manual events written so far, each once.
  static QString ConsultaCodigosUsados();

  explicit EventoManual(ServiciosSeguridad& seguridad, clsDB& db) : seguridad_(seguridad), db_(db) {}

  // Writes the event (type 18, no record codes, severity 0, no authoriser)
  // stamped with the server's time and the session's user and company.
  // False when it was not written; the database object has shown why.
  bool Registrar(const QString& codigo, const QString& descripcion);

 private:
  ServiciosSeguridad& seguridad_;
  clsDB& db_;
};
