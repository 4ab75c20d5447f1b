#pragma once
#include <QString>
#include <QtGlobal>

#include <optional>

class clsSQLSyntaxEngine;

// What the tables card stores of one table of an ambient.
struct DatosMesa {
  QString Codigo;
  QString idAmbiente;
  QString Descripcion;
  qint32 NumeroPuestos = 0;
  bool Activa = true;
};

// The tables of the restaurant's ambients.
class ReglasMesas {
 public:
  static constexpr qint32 kFicha = 73;
  static constexpr const char* kDebeSerNumerico = "Debe Introducir un valor numérico";
  static constexpr const char* kNota =
      "Para organizar las mesas en el mapa, cierre primero esta ficha guardando los cambios y abra la ventana "
      "\"Punto de Ventas Restaurant\" localizada en el menu Ventas. Ubique en la ventana el mapa correspondiente y "
      "haga click sobre el botón \"Organizar Mesas\"";

  // The seats a text stands for: a number as the user types it, rounded
  // to a whole number (halves to the even one). No value for an empty
  // text, any other text, or a number the column cannot hold.
  static std::optional<qint32> Puestos(const QString& texto);

  static QString TextoGuardar(const clsSQLSyntaxEngine& s, const DatosMesa& d, bool nuevo);
};
