#pragma once
#include <QString>
#include <QtGlobal>

class IInfoFiscalCliente;

// The printed title of a sales document of a kind, in the wording of the
// company's country.
class TituloDocumento {
 public:
  // 0 invoice, 1 delivery note, 2 quote, 4 order, 5 and 7 debit note, 6 and
  // 8 credit note; any other kind is a "Nota de Venta".
  static QString SegunTipo(qint32 tipo, const IInfoFiscalCliente& identidad);
};
