#pragma once
#include "fichas/IResolutorCodigo.h"

// The item codes' resolver for the code boxes of every card whose key is an
// item code: layer labels, item codes, barcodes (in each GTIN spelling) and
// serials, in that order, on the application's database and inventory.
class ResolutorCodigoItem : public IResolutorCodigo {
 public:
  void ResolverCodigo(CodigoItemResuelto& r, QObject* FormOrigen, bool VerificarEtiquetaCapa) override;
  qint32 LongitudCodigo() override;

  // Registers it under the item code column, with the installation's code
  // length and the GTIN spellings a scanned code may be stored under.
  static void Registrar();
  static void Quitar();
};
