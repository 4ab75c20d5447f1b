#pragma once
#include <QString>
#include <QVariant>
#include <QtGlobal>

#include "fichas/ArgumentosAbrirFicha.h"
#include "fichas/ui/ResultadoAbrirFicha.h"

class QWidget;
class clsDB;
class FichaRegistro;

// Opening a record card by its number: the card is made by its factory,
// given the caller's options, loaded on the key asked for, shown modally,
// and after it has hidden itself its key is read back and it is deleted.
class AperturaFichas {
 public:
  // Name of the generic table-driven card, which needs its card number.
  static constexpr const char* kNombreFichaTipo2 = "frmFichasTipo2";
  // The property a card that keeps no tag gives the right that opens it.
  static constexpr const char* kPropiedadPermiso = "PermisoVentana";

  static ResultadoAbrirFicha AbrirFichaPorNumero(const ArgumentosAbrirFicha& a);
  // The refusal of a card the user may not open, naming the right it asks
  // (its permission property, else its tag) when the rights tree holds it.
  static QString TextoSinAcceso(qint32 permiso);

  // The application's way in: the first arguments of the opening, the rest
  // at their defaults. With DevolverClave, Clave receives the card's key.
  static bool MostrarFicha(qint32 Ficha, QString& Clave, bool RegistroUnico = false, bool PermitirEdicion = true,
                           bool PermitirEliminar = true, bool PermitirAgregar = true, bool DevolverClave = false,
                           const QVariant& InfoAdic01 = {}, const QVariant& InfoAdic02 = {},
                           const QVariant& InfoAdic03 = {}, bool TransparenciaFondo = true,
                           QWidget* FPadre = nullptr, qint32 ModoLite = 0);

  // Gives the generic card its number; any other window is left alone.
  static void EstablecerFichaTipo2(FichaRegistro* ventana, qint32 Ficha);

  // The code box's text when a row with that key is stored in the card's
  // table, else empty (also when the card names no table or key column, or
  // the query cannot be run). db: the application's when none is given.
  static QString ClaveRegistroExistente(FichaRegistro* ventana, clsDB* db = nullptr);
};
