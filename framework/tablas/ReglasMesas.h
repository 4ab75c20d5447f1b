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
  // The ambient the stored table was read with: a table is known by its
  // ambient and code, and another ambient may have a table of the same
  // code. Empty for a new table.
  QString AmbienteCargado;
};

// The tables of the restaurant's ambients.
class ReglasMesas {
 public:
  static constexpr qint32 kFicha = 73;
  static constexpr const char* kDebeSerNumerico = "Debe Introducir un valor numérico";
  static constexpr const char* kNota =
      "Para organizar las mesas en el mapa, cierre primero esta ficha guardando los cambios y abra la ventana "
      "\"Punto de Ventas Restaurant\" localizada en el menu Ventas. Ubique en la ventana el mapa correspondiente y "
      "haga clic sobre el botón \"Organizar Mesas\"";

  // The seats a text stands for: a number as the user types it, rounded
  // to a whole number (halves to the even one). No value for an empty
  // text, any other text, or a number the column cannot hold.
  static std::optional<qint32> Puestos(const QString& texto);

  // A stored table is written by its ambient as read and its code; a new
  // ambient moves it there (the key refuses a code the ambient has).
  static QString TextoGuardar(const clsSQLSyntaxEngine& s, const DatosMesa& d, bool nuevo);
  // The table of that code in that ambient only.
  static QString TextoEliminar(const clsSQLSyntaxEngine& s, const QString& codigo, const QString& ambiente);
};
