#pragma once
#include <QString>

class clsDB;

// The rules of the new code and name dialog: the code proposed from the
// name, the two fields as they are kept, and the check on "&Continuar".
class NuevoCodigoRegistro {
 public:
  static constexpr int kLongitudCodigo = 12;
  static constexpr int kLongitudNombre = 150;

  enum class Resultado {
    Aceptado,
    NombreVacio,
    CodigoVacio,
    // A row already has the code.
    CodigoExiste,
    // The duplicate check could not be run: the code cannot be known free.
    VerificacionFallida,
  };

  // The first three characters of each word of the name (split at every
  // single space), upper case, without "." and ",", normalised as a code of
  // 12 characters; empty for a blank name.
  static QString ProponerCodigo(const QString& nombre);
  // Upper case, trimmed of spaces.
  static QString NormalizarNombre(const QString& nombre);
  // Trimmed, blanks as "_", cut to 12 characters, upper case.
  static QString NormalizarCodigo(const QString& codigo);

  // Normalises both fields in place, then checks them in this order: a
  // name, a code, and, when SQLVerificar is not empty, that the query
  // SQLVerificar + " " + the code as a literal finds no row.
  static Resultado Verificar(QString& nombre, QString& codigo, const QString& SQLVerificar, clsDB* db);
};
