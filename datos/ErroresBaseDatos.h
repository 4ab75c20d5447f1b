#pragma once
#include <QString>

#include "VelmoraDatosExport.h"

class QSqlError;

// What a person reads when the database refuses or fails a statement: the
// shop's sentence for what happened, on either engine, never the driver's
// or the server's own text (that goes to the error file and the system
// log, for whoever supports the installation). A refusal by a rule of the
// tables keeps the sentence RestriccionesSQL gives it.
//
// The texts of the last errors the database objects met are kept too, so
// that a message built around one of them ("No se pudo guardar el
// documento: " + the error) still reaches the screen in the shop's words:
// the message service asks Depurar before it shows any text.
class VELMORA_DATOS_EXPORT ErroresBaseDatos {
 public:
  enum class Clase {
    Ninguna,
    Propia,           // the program's own refusal, already in the shop's words
    Restriccion,      // a rule of the tables (RestriccionesSQL)
    DatoLargo,        // a text longer than its column
    DatoInvalido,     // a number out of range, a date or a value of another form
    DatoFaltante,     // a column that must have a value got none
    Ocupado,          // another station holds the rows (lock wait, deadlock, busy file)
    EnlacePerdido,    // the server went away
    SinPermiso,       // the login may not do it
    Otra,
  };

  static const QString kTextoDatoLargo;
  static const QString kTextoDatoInvalido;
  static const QString kTextoDatoFaltante;
  static const QString kTextoOcupado;
  // A statement or a transaction refused because another station or
  // program held what it needed: nothing of it was saved.
  static const QString kTextoRechazoPorBloqueo;
  static const QString kTextoEnlacePerdido;
  static const QString kTextoSinPermiso;
  static const QString kTextoOtra;

  static Clase Clasificar(const QSqlError& error, bool esMySQL, const QString& sentencia = QString());
  // The sentence for the error; empty when there is none.
  static QString TextoParaUsuario(const QSqlError& error, bool esMySQL, const QString& sentencia = QString());

  // Keeps the error's texts (a few of the last ones) with its sentence.
  static void Recordar(const QSqlError& error, bool esMySQL, const QString& sentencia = QString());
  // The text with every error text kept replaced by its sentence, and any
  // other remnant of a driver's message taken out.
  static QString Depurar(const QString& texto);
  // Puts Depurar in front of the process's message boxes (once is enough).
  static void InstalarEnMensajes();

  // A refusal of that kind met by a statement nobody told of (its caller
  // asked for no message), or by a transaction once it has ended: the next
  // message this thread shows says it too (Depurar), the caller's own
  // "could not save" among them, as long as the thread sends nothing else to
  // a database before it (OtraSentencia). A message that comes after that is
  // some other matter's and says only its own words; the refusal waits then
  // for its own box, which whoever tells it takes (once) with
  // TomarRechazoPorBloqueo.
  static void AnunciarRechazoPorBloqueo();
  // The thread sends another statement, begins or ends a transaction.
  static void OtraSentencia();
  static QString TomarRechazoPorBloqueo();
};
