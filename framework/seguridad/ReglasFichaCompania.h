#pragma once
#include <QString>

#include "seguridad/DatosCompaniaFicha.h"
#include "seguridad/DatosSedeFicha.h"

class IInfoFiscalCliente;

// How the companies card normalises what is typed and what it checks
// before a save, without any window: the window shows the notice on the
// field it names.
class ReglasFichaCompania {
 public:
  enum class Campo { Ninguno, Descripcion, Direccion, RIF };
  struct Aviso {
    Campo campo = Campo::Ninguno;
    QString texto;
    QString titulo;  // empty: the window's caption
  };

  static QString NormalizarNombre(const QString& t) { return t.trimmed().toUpper(); }
  static QString NormalizarDireccion(const QString& t) { return t.toUpper(); }
  static QString NormalizarTelefonos(const QString& t) { return t.toUpper().trimmed(); }
  // Every blank removed, upper case.
  static QString NormalizarRIF(const QString& t);
  // Each word's first letter in upper case, the rest in lower case.
  static QString NombrePropio(const QString& t);
  static QString NormalizarSucursal(const QString& t) { return NombrePropio(t.trimmed()); }
  // Empty becomes the default group; at most 15 characters.
  static QString NormalizarGrupo(const QString& t);

  // Checks and normalises the company and the branch group, in the order
  // registered name, fiscal address, tax identification; the first failure
  // is the notice. The tax id takes its recognised form and the person
  // type. Without an identity object for the country the tax id is kept as
  // typed (nothing can check it here).
  static Aviso Validar(DatosCompaniaFicha& c, DatosSedeFicha* sede, IInfoFiscalCliente* identidad);
};
