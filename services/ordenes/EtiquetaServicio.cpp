/*
 * Prints one label for an order by handing the order number and a text to the program's label
 * service. The first overload looks up the text and the installed service, then passes them to the
 * second, which does the work with whatever service it is given. There the service is set up
 * first, the dialog fills in the options, and the label is queued before printing starts.
 */
#include "ordenes/EtiquetaServicio.h"

#include "RegistroServicios.h"
#include "ServiciosEtiquetas.h"
#include "ordenes/DescripcionesServicio.h"

bool EtiquetaServicio::Imprimir(clsDB& db, qint32 idOrden, QWidget* dueno) {
  const QString descripcion = DescripcionesServicio::DescripcionItemServicio(db, idOrden, QStringLiteral("Servicio"));
  return Imprimir(*RegistroServicios::obtener<ServiciosEtiquetas>(), idOrden, descripcion, dueno);
}

bool EtiquetaServicio::Imprimir(ServiciosEtiquetas& etiquetas, qint32 idOrden, const QString& descripcion,
                                QWidget* dueno) {
  if (idOrden <= 0) return false;
  etiquetas.ControlBarcode(nullptr);
  etiquetas.EstablecerNaturaleza(ServiciosEtiquetas::Naturaleza::NumeroSimple);
  ServiciosEtiquetas::Opciones opciones;
  opciones.Copias = 1;
  // The dialog may change opciones, so the copies and format are read from it afterwards. Nothing
  // has been queued yet when the user cancels here.
  if (!etiquetas.VentanaImprimirEtiquetas(dueno, opciones, 1, true)) return false;
  typeEtiquetasAImprimir etiqueta;
  etiqueta.Barcode = QString::number(idOrden);
  etiqueta.Repetir = opciones.Copias;
  etiqueta.Formato = opciones.Formato;
  etiquetas.CompletarCamposEtiqueta(etiqueta, descripcion);
  etiquetas.Cola_AgregarEtiqueta(etiqueta);
  return etiquetas.IniciarImpresion();
}
