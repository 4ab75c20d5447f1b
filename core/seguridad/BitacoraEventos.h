#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

class clsDB;
class clsSQLSyntaxEngine;

// The business event log: one row of Eventos for every event worth auditing
// (a price lowered under a supervisor's authorisation, a document rolled
// back, a permission granted on the spot...). Each row is stamped with the
// server's time, the session user, the session company and the open upload
// batch of the company and branch.
class BitacoraEventos {
 public:
  static constexpr int kLargoDescripcion = 255;

  // The values of one event as the caller gives them.
  struct Evento {
    qint32 Tipo = 0;
    QString NombreCorto;
    QString Descripcion;
    qint32 CodigoRegistroNumerico = 0;
    QString CodigoRegistroCadena;
    qint32 PeligrosidadEvento = 0;
    QString AutorizadoPor;
  };
  // What the log adds to it at the moment of writing.
  struct Sello {
    QDateTime fecha;
    QString usuario;
    QString compania;
    qint32 lote = 0;
  };

  // `primaria` is the program's primary database object: the server time is
  // read through it.
  explicit BitacoraEventos(clsDB& primaria) : primaria_(primaria) {}

  // Inserts one event through DB (the primary object when null), with its
  // builder Sintaxis (DB's own when null), so that an event written inside a
  // caller's transaction commits or rolls back with it. The data layer's
  // success flag; a failure shows the data layer's error.
  bool RegistrarEvento(const Evento& evento, clsDB* DB = nullptr, const clsSQLSyntaxEngine* Sintaxis = nullptr);

  // The INSERT statement for one event and its stamp.
  static QString SentenciaEvento(const Evento& evento, const Sello& sello, const clsSQLSyntaxEngine& sintaxis);

 private:
  clsDB& primaria_;
};
