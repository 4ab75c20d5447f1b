#pragma once
#include <QString>
#include <QtGlobal>

class clsSQLSyntaxEngine;

// What the removal reasons card stores of one reason.
struct DatosRazonQuitar {
  qint32 idRazon = 0;
  QString Descripcion;
  bool AplicaRenglon = true;
  bool AplicaVenta = true;
};

// The reasons offered when a line is taken off a sale or a whole account
// is annulled. A reason's code is its number; -1 is the reason that asks
// for a comment.
class ReglasRazonesQuitar {
 public:
  static constexpr qint32 kFicha = 96;
  static constexpr const char* kTitulo = "Razones de Cancelación";
  // Whoever keeps the kitchen printers keeps the reasons their tickets are
  // cancelled for.
  static constexpr qint32 kPermisoAbrir = 26116;
  static constexpr qint32 kPermisoEditar = 26117;

  // The code as a reason number: a whole number other than 0.
  static bool NumeroRazon(const QString& codigo, qint32& numero);
  static QString TextoNumeroInvalido();
  static QString TextoGuardar(const clsSQLSyntaxEngine& s, const DatosRazonQuitar& d, bool nuevo);
};
