#pragma once
#include <QString>
#include <QtGlobal>

class clsSQLSyntaxEngine;

// The staff bonus types: a code and a description. The default amount is
// the commissions' own and is only set to nothing when a type is created.
class ReglasTipoBonificacion {
 public:
  static constexpr qint32 kFicha = 86;
  static constexpr const char* kTitulo = "Tipos de Bonificaciones";
  // Bonus types are paid out from the commission payments window, and
  // whoever may work there may keep its list of types.
  static constexpr qint32 kPermisoPagosComisiones = 26134;

  static QString TextoGuardar(const clsSQLSyntaxEngine& s, const QString& codigo, const QString& descripcion,
                              bool nuevo);
};
