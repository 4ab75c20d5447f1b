#pragma once
#include <QString>
#include <QtGlobal>
#include <functional>

#include "clsSQLSyntaxEngine.h"

// What the touch search lists in each of its modes: the window's caption and
// instruction, the column of the row's second value, and the query for the
// text the user typed. The typed text is always found literally: its LIKE
// wildcards are escaped and its quotes go through the dialect, so "%", "_"
// and "'" search for themselves. Every query is ordered by its code, so
// that the first page (kPrimeraPagina rows) is the same on every engine.
class ConsultaBusquedaTouch {
 public:
  static constexpr int kPrimeraPagina = 100;
  static inline const QString kSufijoInstrucciones = QStringLiteral(" y haga clic en botón Buscar");

  struct Entorno {
    clsSQLSyntaxEngine sintaxis;
    // The workstation keeps clinical histories: the customer search also
    // lists patients and histories.
    bool capHistoria = false;
    // The workstation's services are done for a person served (the actor).
    bool srvAplicaActor = false;
    // The workstation's word for the person served, without its colon.
    QString actor;
    // The service lines matching the text as a ranked derived table with
    // the columns ClaveFTS and RangoFTS, when full text is set up; empty
    // (or no function) and the lines are searched with LIKE.
    std::function<QString(const QString& texto)> rangoDetalles;
  };

  // The mode the window works in: the plain customer search becomes the
  // one with patients and histories where histories are kept.
  static qint16 ModoEfectivo(qint16 modo, bool capHistoria);
  // The column (0 being the key) of the row's second value; 0: none.
  static int ColumnaSecundaria(qint16 modo);
  // Empty outside the known modes.
  static QString Caption(qint16 modo, const QString& actor);
  // The instruction with its suffix; outside the known modes only the suffix.
  static QString Instrucciones(qint16 modo, const QString& actor);
  // Every row for the text (already trimmed), ordered by code; empty outside
  // the known modes.
  static QString Sql(qint16 modo, const QString& texto, const Entorno& entorno);
};
