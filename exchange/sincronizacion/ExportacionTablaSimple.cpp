#include "sincronizacion/ExportacionTablaSimple.h"

#include "mensajes/ServicioMensajes.h"
#include "clsDB.h"
#include "sincronizacion/ArgumentosProceso.h"
#include "sincronizacion/ContextoProceso.h"
#include "sincronizacion/CuerposSincronizacion.h"
#include "sincronizacion/IProgresoProceso.h"
#include "stock/CopiaItems.h"

QStringList ExportacionTablaSimple::Claves(const QVariant& claves) {
  if (!claves.isValid() || claves.isNull()) return {};
  if (claves.canConvert<QVariantList>() && claves.typeId() != QMetaType::QString) {
    QStringList r;
    for (const QVariant& v : claves.toList()) r << v.toString();
    return r;
  }
  return {claves.toString()};
}

bool ExportacionTablaSimple::ExportarTablaSimple(const QString& tabla, const QVariant& claves, bool transferirPrecios,
                                                 bool transferirPreciosBorrarExistente) {
  if (tabla.toLower() != QStringLiteral("item")) return false;
  return ExportarItems(Claves(claves), transferirPrecios, transferirPreciosBorrarExistente);
}

bool ExportacionTablaSimple::ExportarItems(const QStringList& items, bool transferirPrecios,
                                           bool transferirPreciosBorrarExistente) {
  if (items.isEmpty()) return true;
  const QString inv = InvExterna ? InvExterna() : QString();
  if (inv.isEmpty()) return false;
  bool resultado = true;
  int enviados = 0;
  const int n = static_cast<int>(items.size());
  for (int i = 0; i < n && resultado; ++i) {
    const QString& item = items[i];
    progreso_.AgregarLog(QStringLiteral("Procesar Item %1 de %2: ").arg(i + 1).arg(n) + item);
    for (;;) {
      if (ExportarItem(item, transferirPrecios, transferirPreciosBorrarExistente, inv)) {
        progreso_.IniciarProgreso(n, false);
        progreso_.AvanzarProgreso(1, true);
        ++enviados;
        break;
      }
      const int r = progreso_.Preguntar(
          QStringLiteral("No se pudo procesar este Item: ") + item + QStringLiteral("\r\n\r\n") +
              QStringLiteral("Verifique la conexión de red y la disponibilidad de la base de datos"),
          vb::AbortRetryIgnore | vb::Exclamation, QStringLiteral("Error"));
      if (r == vb::Retry) continue;
      if (r != vb::Ignore) {
        progreso_.AgregarLog(QStringLiteral("Operación cancelada por el usuario"));
        resultado = false;
      }
      break;
    }
  }
  progreso_.IniciarProgreso(100, true);
  // The end is said in the log, with what went: an item the user chose to
  // skip is not among them.
  if (resultado)
    progreso_.AgregarLog(QStringLiteral("Envío de items finalizado: %1 de %2 enviados con sus precios")
                             .arg(enviados)
                             .arg(n));
  return resultado;
}

bool ExportacionTablaSimple::ExportarItem(const QString& idItem, bool TransferirPrecios,
                                          bool TransferirPreciosBorrarExistente, const QString& InvDestino) {
  if (!destino_.vBeginTrans()) return false;
  try {
    CopiaItems copia(local_, destino_);
    copia.EstablecerProgreso([this](int, int, const QString& texto) {
      if (!texto.isEmpty()) progreso_.MensajeProgreso(texto);
    });
    CopiaItems::Opciones o;
    o.incluirPrecios = TransferirPrecios;
    o.eliminarPrecios = TransferirPreciosBorrarExistente;
    o.inventarioDestino = InvDestino;
    bool ok = copia.CopiarDatosItems({idItem}, o);
    if (ok && AntesDeConfirmar) ok = AntesDeConfirmar(idItem);
    if (ok) {
      ok = destino_.vCommitTrans(true);
      if (!ok && destino_.NivelTransaccion() > 0) destino_.vRollBackTrans();
      return ok;
    }
    destino_.vRollBackTrans();
    return false;
  } catch (...) {
    if (destino_.NivelTransaccion() > 0) destino_.vRollBackTrans();
    throw;
  }
}

void ExportacionTablaSimple::Registrar() {
  CuerposSincronizacion::Registrar(CodigoProceso::ExportarTablaSimple,
                                   [](ContextoProceso& c, const ArgumentosProceso& a) {
                                     if (!c.Destino) return false;
                                     ExportacionTablaSimple e(c.Local, *c.Destino, c.Progreso);
                                     e.InvExterna = c.InvExterna;
                                     return e.ExportarTablaSimple(a.Tabla, a.Claves, a.TransferirPrecios,
                                                                  a.TransferirPreciosBorrarExistente);
                                   });
}
