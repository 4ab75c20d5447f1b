#pragma once
#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVector>

#include <optional>

#include "cifrado/SecretosInstalacion.h"
#include "huellas/ILectorHuellas.h"

class clsDB;

// The enrolled fingerprints in the program's database: one BioHuellas row
// per person (the code his own record keeps and the module he belongs to)
// and one BioHuellas_Detalle row per registered finger, its template sealed
// under the installation key together with the code and the finger, so a
// template row copied under another code or finger, or brought from another
// installation, reads as no finger at all. No picture of a finger is kept.
//
// It also finds whose code an identified finger carries: the records of the
// program's users or staff keep their code sealed for their own key
// (core's BioHuellas), and only those two tables are ever searched.
class AlmacenHuellas {
 public:
  // Registered fingers of one person: finger 1 to 10 and its template bytes
  // as the reader gave them.
  using Dedos = QMap<int, QByteArray>;

  // The records a code is looked up in.
  struct Tabla {
    QString nombre;       // "Usuarios"
    QString clave;        // "idUsuario"
    QString descripcion;  // "Descripcion"
    QString campoHuella;  // "BioHuella", sealed for the key
  };
  // The program's users, as the login looks them up.
  static const Tabla& TablaUsuarios();
  // The staff.
  static const Tabla& TablaPersonal();
  // One of the two above for the description a caller gives (names compare
  // without case; the code must be sealed); nothing for any other.
  static std::optional<Tabla> TablaConocida(const QString& nombreTabla, const QString& campoClave,
                                            const QString& campoDescripcion, bool encriptado,
                                            const QString& campoHuella);

  explicit AlmacenHuellas(clsDB& db);

  // The fingers stored for the code, ordered by finger; a template that does
  // not open for this code and finger is left out. False when the query
  // failed (the database object has shown it).
  bool CargarDedos(const QString& codigo, Dedos& dedos);

  // Stores the person's fingers in one transaction: the header written for
  // the code and module, the code's earlier fingers deleted and one row per
  // finger given. An empty codigo gets a new one, which comes back in it only
  // once everything is stored; on failure nothing changed and codigo keeps
  // its value (the error has been shown after the rollback).
  bool Guardar(const QString& modulo, QString& codigo, const Dedos& dedos);

  // Every stored template of the module (the whole table for an empty
  // module), ordered by code and finger, opened; those that do not open are
  // left out. False when the query failed (the error has been shown).
  bool CargarGaleria(const QString& modulo, QVector<ILectorHuellas::PlantillaGaleria>& galeria);

  enum class Busqueda { Encontrado, NoEncontrado, Error };
  // The record of the table whose sealed code opens, for its own key, to the
  // code; its key and description come back (Null as empty).
  Busqueda BuscarEnTabla(const Tabla& tabla, const QString& codigo, QString& clave, QString& descripcion);

  // A template as stored for a code and finger, and back; empty or nothing
  // when it cannot be sealed or opened.
  static QString SellarPlantilla(const QString& codigo, int dedo, const QByteArray& plantilla);
  static std::optional<QByteArray> AbrirPlantilla(const QString& codigo, int dedo, const QString& guardada);
  static std::optional<QByteArray> AbrirPlantilla(const QString& codigo, int dedo, const QString& guardada,
                                                  const SecretosInstalacion::Lote& lote);

 private:
  QString nuevoCodigo();

  clsDB& db_;
};
