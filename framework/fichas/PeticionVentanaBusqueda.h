#pragma once
#include <QString>
#include <QtGlobal>

class QWidget;

// One run of the generic search window over a query.
struct PeticionVentanaBusqueda {
  QString vSQL;                         // the SELECT to run; its first field is the answer
  QString TamanoColumna;                // column pattern ("t" or ".t": touch size)
  QWidget* FormOrigen = nullptr;        // owner, may be null
  qint16 vSortKey = 1;
  QString TituloVentana;                // window title when not empty
  bool NoAvisarSiNoSeEncontro = false;  // no warning when the query gives no row
  qint32 LimiteRegistro = 0;            // 0 or less: no row limit
  bool MostrarSiempre = false;          // a single row waits for the user
  QString CaptionBotonCerrar;           // caption of the choose button when not empty
};
