#pragma once
#include <QList>
#include <QString>

#include "sedes/DatosSedeCliente.h"
#include "sedes/FilaSedeCliente.h"
#include "seguridad/LecturaFicha.h"

class clsDB;

// A customer's branches: read, saved with their categorised address in one
// transaction, listed, and deleted together with their address row. The
// main branch "DEF" is never deleted, and saving it with a categorised
// address also rewrites the customer's address and contact columns, in the
// same transaction.
class AlmacenSedesCliente {
 public:
  static const QString kPrincipal;  // "DEF"

  enum class Guardado {
    Guardada,
    FaltaDireccion,
    FaltaRuta,        // an empty route, whether or not the address is categorised
    ZonaInexistente,  // a zone code that Zonas does not hold
    YaExiste,         // a new branch under a code the customer already has
    NoExiste,         // the branch edited is gone
    Error,            // a statement failed; nothing was kept
  };
  enum class Eliminacion { Eliminada, Principal, NoExiste, Error };

  explicit AlmacenSedesCliente(clsDB& db) : db_(db) {}

  // The customer's name; NoExiste for a code that names no customer.
  LecturaFicha LeerCliente(const QString& idCliente, QString& descripcion);
  // The branch and, when there is one, its address row (categorizada).
  LecturaFicha Leer(const QString& idCliente, const QString& idSede, DatosSedeCliente& d);
  bool Existe(const QString& idCliente, const QString& idSede, bool* exito = nullptr);

  // Validates, then writes the route when missing, the branch, its address
  // row and for "DEF" the customer's columns, in one transaction: all of
  // them or, after any failure, none. The database layer's message of a
  // failed statement shows after the rollback; the caller shows the others.
  // The branch code and the route are normalised by the caller.
  Guardado Guardar(const DatosSedeCliente& d, bool nueva);

  // The branch and its address row, in one transaction.
  Eliminacion Eliminar(const QString& idCliente, const QString& idSede);

  // The customer's branches, the main one first; false when the query failed
  // (the list is then empty).
  bool Listar(const QString& idCliente, QList<FilaSedeCliente>& filas);

  // The customer's address of a main branch: the street address followed by
  // the community, parish, municipality and state texts that are not empty,
  // cut to 255 characters, upper case.
  static QString ComponerDireccionCliente(const QString& direccion, const QString& comunidad, const QString& parroquia,
                                          const QString& municipio, const QString& estado);

  // What a level stores: the entry chosen in its list, or, when none is
  // chosen and the list still shows the name stored with the branch (its
  // code is no longer in the division tables, or the user left it alone),
  // the stored code and name. Anything else stores nothing.
  static NivelDivisionSede NivelAGuardar(const QString& codigoElegido, const QString& textoLista,
                                         const NivelDivisionSede& guardado);

 private:
  bool escribir(const DatosSedeCliente& d, bool nueva, bool& noExiste);
  clsDB& db_;
};
