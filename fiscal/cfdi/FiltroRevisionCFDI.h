#pragma once
#include <QDate>
#include <QString>

// What the review of the electronic invoices lists: documents of a date
// range (both days whole), of one customer or of all, and of the states the
// six boxes leave ticked. The boxes go in pairs (stamped or not, sent or
// not, cancelled or in force): a document is listed when each pair lets its
// state through, so a pair with both boxes clear lists nothing.
struct FiltroRevisionCFDI {
  QDate desde;
  QDate hasta;
  // Empty for every customer.
  QString idCliente;
  bool timbrados = true;
  bool sinTimbrar = true;
  bool enviados = true;
  bool porEnviar = true;
  bool cancelados = true;
  bool vigentes = true;
};
