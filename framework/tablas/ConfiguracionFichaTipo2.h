#pragma once
#include <QString>
#include <QtGlobal>

// The fixed set-up of one table of the generic code-table card.
struct ConfiguracionFichaTipo2 {
  qint32 Ficha = -1;
  QString Tabla;            // vNombreTabla
  QString CampoClave;       // vNombreCC
  // The code list; empty lists "SELECT <key> FROM <table>". Its first
  // column is the key.
  QString ConsultaCodigos;
  // A second key column: the same code may stand once for each of its
  // values (a table code in each ambient). The list then shows a repeated
  // code with that value and opens the record it names; empty: the code
  // alone is the key.
  QString CampoAmbito;
  // A column shown beside each code in the list, for codes that say little
  // alone (a state's number): the entry reads "code - title" and still
  // opens the code; empty: the code alone. Its code list query then gives
  // the key first and this column second.
  QString CampoTitulo;
  // A free code is only trimmed and upper-cased (blanks stay inside); a
  // standard one goes through the code normaliser.
  bool CodigoLibre = false;
  qint32 LongitudCodigo = 12;
  // String number of the caption and of the right to open; the next number
  // is the right to change. -1: no string; the caption is TituloFijo.
  qint32 TituloCadena = -1;
  QString TituloFijo;
  // The right to open and to change when there is no title string.
  qint32 PermisoAbrir = -1;
  qint32 PermisoEditar = -1;
  QString EtiquetaCodigo;   // empty: "Código:"
  qint32 ContextoAyuda = 0;
};
