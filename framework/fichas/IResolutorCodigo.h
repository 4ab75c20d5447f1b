#pragma once
#include <QtGlobal>

#include "fichas/CodigoItemResuelto.h"

class QObject;

// What a typed or scanned code stands for, for the cards whose codes are not
// plain keys (an item's box also takes its barcodes, layer labels and
// serials). The part that owns those codes registers its resolver with
// ResolutoresCodigo, under the code column of its cards.
class IResolutorCodigo {
 public:
  virtual ~IResolutorCodigo() = default;

  // r.Codigo holds the text on entry and the stored code on success.
  // FormOrigen owns any window the look-up shows; VerificarEtiquetaCapa asks
  // for the rule that forces scanning a layer label.
  virtual void ResolverCodigo(CodigoItemResuelto& r, QObject* FormOrigen, bool VerificarEtiquetaCapa) = 0;
  // The longest code of this kind the installation stores.
  virtual qint32 LongitudCodigo() = 0;
};
