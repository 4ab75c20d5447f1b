#pragma once
#include <QString>
#include <QtGlobal>

class QObject;
class clsDB;

// What a caller hands the generic search window.
struct ArgumentosVentanaBusqueda {
  // The SELECT to run; its first field is what the window returns and is
  // never shown (callers that want the key visible repeat it second).
  QString vSQL;
  // "t" or ".t": touch size, the grid's text at 14 points; anything else
  // keeps the design font.
  QString TamanoColumna;
  // The opening window, may be null: it shows the busy pointer while the
  // search runs and owns the search window.
  QObject* FormOrigen = nullptr;
  // Kept for the callers that pass it; not used.
  qint16 vSortKey = 1;
  // The window's title when not empty ("Resultados de Búsqueda" otherwise).
  QString TituloVentana;
  bool NoAvisarSiNoSeEncontro = false;
  // Row limit of the query; 0 or less: none.
  qint32 LimiteRegistro = 0;
  // The window is shown even for a single row, which waits for the user.
  bool MostrarSiempre = false;
  // Caption of the choose button when not empty ("&Seleccionar" otherwise).
  QString CaptionBotonCerrar;
  // The database searched; null: the application's.
  clsDB* db = nullptr;
};
