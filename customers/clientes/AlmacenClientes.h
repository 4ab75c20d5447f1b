#pragma once
#include <QSqlError>
#include <QString>

#include "clientes/DatosCliente.h"
#include "seguridad/LecturaFicha.h"

class clsDB;

// The customer row: reading one, what a new customer holds, and its one
// INSERT, UPDATE and DELETE. A save stores the whole row or nothing, and
// never over a change another station made since the row was read. Nothing
// here shows a message: each call says how it ended and the card tells the
// user, after any transaction is over.
class AlmacenClientes {
 public:
  // The built-in default customer: edited, never deleted.
  static QString Predeterminado() { return QStringLiteral("DEF"); }
  static bool EsPredeterminado(const QString& codigo) {
    return codigo.trimmed().compare(Predeterminado(), Qt::CaseInsensitive) == 0;
  }
  // The event class customer deletes are logged under (maintenance of a
  // master record, as with items).
  static constexpr qint32 kTipoEvento = 30;

  enum class Resultado {
    Hecho,
    NoExiste,        // no such customer (anymore)
    Cambiado,        // another station changed the row since it was read
    YaExiste,        // a new customer whose code is taken
    EnUso,           // a delete the keys refuse
    Referencia,      // a zone, seller, scheme, group or list that is not there
    Predeterminado,  // the default customer cannot be deleted
    Invalido,        // no code or no name: nothing was sent
    Error,
  };

  explicit AlmacenClientes(clsDB& db) : db_(db) {}

  LecturaFicha Leer(const QString& codigo, DatosCliente& d);
  // The values of a customer not yet stored: the code as given, the first
  // zone of the zone list, the server's date as start date.
  DatosCliente Nuevo(const QString& codigo);
  // One INSERT naming every column the full card writes.
  Resultado Insertar(const DatosCliente& d);
  // One UPDATE of the row as read (d.RWVS). FacturarPuertoLibre is written
  // only from a workstation with the free-zone capability. On success
  // d.RWVS holds the stamp the row carries now.
  Resultado Actualizar(DatosCliente& d, bool capacidadZonaLibre);
  // The delete, logged as an event in the same transaction. The default
  // customer is refused before any SQL; a customer still in use is refused
  // by the keys.
  Resultado Eliminar(const QString& codigo);

  // The system's sentence for an outcome (empty for Hecho).
  static QString Texto(Resultado r);
  // The database's error of the last failed call.
  QSqlError UltimoError() const { return error_; }

  // The parts of the statements, public for the tests of their exact text.
  QString SentenciaInsertar(const DatosCliente& d) const;
  QString SentenciaActualizar(const DatosCliente& d, bool capacidadZonaLibre) const;

 private:
  Resultado trasFallo(const QString& sentencia);
  clsDB& db_;
  QSqlError error_;
};
