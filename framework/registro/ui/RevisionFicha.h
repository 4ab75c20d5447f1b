#pragma once
#include <QtGlobal>

class QWidget;

// The browse list of a record card: every record of the card, from its
// standard look-up query, in frmRevisarFicha.
class RevisionFicha {
 public:
  // Column pattern of the browse list's look-up query.
  static const char* const kPatronColumnas;  // "alllllllll"

  // Opens the browse list of card Ficha, whose rows carry
  // CantidadCamposClaves leading key columns, listing only active records
  // when SoloActivo. A card without a look-up query shows nothing; a query
  // that cannot be run says "Error al intentar ejecutar busqueda". True
  // when the list was shown.
  static bool RevisarFicha(qint32 Ficha, qint32 CantidadCamposClaves = 1, bool SoloActivo = false,
                           QWidget* Padre = nullptr);
};
