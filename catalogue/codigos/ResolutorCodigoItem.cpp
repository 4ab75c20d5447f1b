/*
 * Plugs the item-code look-up into the cards' code boxes: a thin adapter that passes each request
 * to ResolucionCodigoItem's static methods, and a Registrar and Quitar pair that puts it into
 * ResolutoresCodigo and takes it out.
 */
#include "codigos/ResolutorCodigoItem.h"

#include <memory>

#include "codigos/LongitudCodigoItem.h"
#include "codigos/ResolucionCodigoItem.h"
#include "codigos/clsGTIN.h"
#include "fichas/ResolutoresCodigo.h"

namespace {
const QString kCampoItem = QStringLiteral("idItem");
}  // namespace

void ResolutorCodigoItem::ResolverCodigo(CodigoItemResuelto& r, QObject* FormOrigen, bool VerificarEtiquetaCapa) {
  ResolucionCodigoItem::ResolverCodigoItem(r, QString(), FormOrigen, VerificarEtiquetaCapa, false);
}

qint32 ResolutorCodigoItem::LongitudCodigo() { return ResolucionCodigoItem::ObtenerLongitudCodigoItem(); }

void ResolutorCodigoItem::Registrar() {
  // Length and spellings go in before the resolver, so its first look-up already finds both.
  LongitudCodigoItem::Instalar();
  ResolucionCodigoItem::EstablecerFormasAlternas([](const QString& c) { return clsGTIN::FormasAlternas(c); });
  ResolutoresCodigo::Registrar(kCampoItem, std::make_shared<ResolutorCodigoItem>());
}

void ResolutorCodigoItem::Quitar() {
  ResolutoresCodigo::Quitar(kCampoItem);
  ResolucionCodigoItem::EstablecerFormasAlternas({});
}
