#pragma once
#include "ZelVuzazirExport.h"
#include "eventos/TiposEvento.h"

#include <QByteArray>
#include <QString>
#include <QVariantList>

// Messages to the event log for what happens without a user watching (a lost
// database link...). They never show a message and never raise: a refused
// entry is reported by the result only. `producto` is the calling object's
// product name, the source when the caller gives none.
class ZEL_VUZAZIR_EXPORT EventosZel {
 public:
  // One text with the generic identifier of its type (3000 error, 2000
  // warning, 1000 anything else). An empty Origen receives the source used.
  static bool Eventos_RegistrarMensaje(const QString& producto, int eTipoEvento, const QString& mensaje,
                                       QString& Origen);
  static bool Eventos_RegistrarMensaje(const QString& producto, int eTipoEvento, const QString& mensaje,
                                       const QString& Origen = QString());

  // An entry with category 1, the first of Mensajes as its only text and the
  // bytes of DatosBinarios. An empty Origen becomes the product name, or
  // "Aplicacion" when that is empty too, and the caller's variable receives it.
  static bool Eventos_Registrar(const QString& producto, int eTipoEvento, QString& Origen, int idEvento,
                                const QByteArray& DatosBinarios, const QVariantList& Mensajes);
  static bool Eventos_Registrar(const QString& producto, int eTipoEvento, const QString& Origen,
                                int idEvento, const QByteArray& DatosBinarios,
                                const QVariantList& Mensajes);

  // The generic identifier Eventos_RegistrarMensaje gives a type.
  static int idGenerico(int eTipoEvento);
  // The event log's type for a type number: 1, 2 and 4 as they are, 0 for
  // any other number.
  static int tipoEntrada(int eTipoEvento);
};
