/*
 * Works on single lines of a sale held in memory: repeats a line, replaces its variants, turns a
 * component into a line and tells whether a line is read-only. Nothing here writes to the
 * database; the changes stay in the clsRenglonFactura passed in until its owner saves it. Lines
 * and components are numbered from 1.
 */
#include "restaurante/CopiasRenglones.h"

#include <QCoreApplication>

#include "RegistroServicios.h"
#include "lineas/clsRenglonFactura.h"
#include "mensajes/ServicioMensajes.h"
#include "preguntas/IDialogosVenta.h"

QString CopiasRenglones::MensajeNoDuplicable() {
  return QStringLiteral(
      "No se puede duplicar este renglón: factura un servicio o una cuota de una orden de servicios, que se "
      "cobraría dos veces");
}

bool CopiasRenglones::DuplicarRenglon(clsRenglonFactura& renglones, qint32 id, qint32& nuevo) {
  nuevo = 0;
  const LineaVenta& origen = renglones.Linea(id);
  if (origen.IndiceServicio != 0 || origen.InfoCuota.idOrden != 0) {
    ServicioMensajes::MsgBox(MensajeNoDuplicable(), vb::Exclamation, QCoreApplication::applicationName());
    return false;
  }
  // A separate object, so the resets below leave the repeated line untouched. Whatever is not
  // reset, such as the item and the quantity, carries over.
  LineaVenta copia = origen;
  copia.idMovimientoInventario = 0;
  copia.SoloLectura = false;
  copia.RenglonProtegido = false;
  copia.Quitado = false;
  copia.QuitadoPor.clear();
  copia.QuitadoDesde.clear();
  copia.QuitadoFecha = {};
  copia.idComanda.clear();
  copia.idComandaAnulacion.clear();
  // The tip line is the system's own; a copy of it is a plain line.
  copia.EsTip = false;
  bool condensar = false;
  // A number of 0 or less means the line was not added; the user is told and nuevo must not be
  // used.
  nuevo = renglones.AgregarLinea(copia, condensar);
  if (nuevo > 0) return true;
  ServicioMensajes::MsgBox(QStringLiteral("No se puede duplicar este renglón"), vb::Exclamation,
                           QCoreApplication::applicationName());
  return false;
}

bool CopiasRenglones::CambiarVariantePrincipal(clsRenglonFactura& renglones, qint32 id, const QString& ambiente) {
  QStringList elegidas;
  switch (Servicio<IDialogosVenta>()->SeleccionarVariantePrincipal(ambiente, elegidas)) {
    case IDialogosVenta::EleccionVariante::Aceptado: {
      // The line is opened for editing only once the choice is accepted. Cantidad must match the
      // list: three variants picked store 3, and an empty choice clears them.
      ListaCodigosLinea& v = renglones.LineaEditable(id).Variante;
      v.Lista = elegidas;
      v.Cantidad = static_cast<qint32>(elegidas.size());
      return true;
    }
    case IDialogosVenta::EleccionVariante::SinOpciones:
      return true;
    case IDialogosVenta::EleccionVariante::NoPreparado:
    case IDialogosVenta::EleccionVariante::Cancelado:
      break;
  }
  return false;
}

LineaVenta CopiasRenglones::ArmarLineaComponente(const LineaVenta& compuesto, qint32 componente) {
  // Component 1 is at index 0, so componente must run from 1 to the number of components.
  const ComponenteCompuesto& c = compuesto.Componentes.at(static_cast<size_t>(componente - 1));
  LineaVenta l;
  l.idItem = c.idItem;
  // This is the component's own quantity; the quantity of the composite line is not applied here.
  l.Cant = c.Cant;
  l.idDeposito = compuesto.idDeposito;
  l.idUnidad = QStringLiteral("DEF");
  l.CostoUnitario = c.CostoUnitario;
  l.ItemCapaCodigo = c.ItemCapaCodigo;
  return l;
}

bool CopiasRenglones::RenglonEsSoloLectura(const clsRenglonFactura& renglones, qint32 id) {
  return renglones.Linea(id).SoloLectura;
}
