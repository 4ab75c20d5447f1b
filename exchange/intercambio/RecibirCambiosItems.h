#pragma once
#include <QString>

class SincronizacionXML;

// The answer "Recibir Cambios Recientes en Items": items changed lately at
// the service, as initial data whose prices replace the point's own (the
// prices of each item received are deleted before its new ones are
// written), and the list of the items saved (`itemsmodificados`), each one
// logged as an event and acknowledged to the service. All of it in the
// processor's one transaction: an event or an acknowledgement that cannot
// be written fails the answer, so nothing of it stays and the service
// sends it again.
class RecibirCambiosItems {
 public:
  RecibirCambiosItems() = delete;

  // The event of an item saved from the service.
  static constexpr int kTipoEvento = 40;
  static QString CodigoEvento() { return QStringLiteral("VWRI"); }
  // The acknowledgement's type.
  static QString TipoRespuesta() { return QStringLiteral("CRITEM"); }

  static bool Ejecutar(SincronizacionXML& r);
  static void Registrar(SincronizacionXML& r);
};
