#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

class clsDB;
class clsSQLSyntaxEngine;

// What the sales variants card stores of one variant.
struct DatosVarianteVenta {
  QString Codigo;
  QString Titulo;
  bool SeleccionMultiple = false;
  bool Requerido = false;
  // The options in their order.
  QStringList Opciones;
};

// The sales variants and the editing of their option list.
class ReglasVariantesVenta {
 public:
  static constexpr qint32 kFicha = 85;
  static constexpr int kLargoOpcion = 50;
  static constexpr const char* kSinOpciones = "Debe colocar al menos un renglón en la lista";
  static constexpr const char* kTituloSinOpciones = "Faltan datos";
  static constexpr const char* kOpcionVacia = "Debe introducir un valor en este campo";

  static QString ConsultaOpciones(const clsSQLSyntaxEngine& s, const QString& codigo);
  static QString TextoGuardar(const clsSQLSyntaxEngine& s, const DatosVarianteVenta& d, bool nuevo);
  // Replaces the variant's options by the list, numbered from 0 in order.
  // Runs inside the save's transaction; the first failure stops it with
  // the reason in error.
  static bool GuardarOpciones(clsDB& db, const QString& codigo, const QStringList& opciones, QString& error);

  // Moves the option at fila one place up (paso -1) or down (+1); the
  // position it ends at, which is fila when it cannot move.
  static int Mover(QStringList& opciones, int fila, int paso);
  // Removes the option at fila; the option to select afterwards (the one
  // before it, the new first when the first went, -1 when none is left or
  // fila was no option).
  static int Quitar(QStringList& opciones, int fila);

  struct Botones {
    bool subir = false;
    bool bajar = false;
    bool quitar = false;
  };
  // Up, down and remove for the selected option (-1: none).
  static Botones EstadoBotones(int fila, int cuenta);
};
