/*
 * Elegir tries the preferred sale window first and then the other, returning the first card that
 * is both installed and permitted.
 */
#include "ordenes/VentanaFacturacionServicio.h"

#include "registro/Fichas.h"

qint32 VentanaFacturacionServicio::Elegir(bool preferirTouch, const Permiso& permiso, const Instalada& instalada) {
  const auto puede = [&](qint32 ficha, qint32 derecho) {
    const bool hay = instalada ? instalada(ficha) : Fichas::Disponible(ficha);
    // An empty `permiso` permits both windows.
    return hay && (!permiso || permiso(derecho));
  };
  const qint32 orden[2][2] = {{kFichaVentaOficina, kPermisoVentaOficina}, {kFichaPuntoTouch, kPermisoPuntoTouch}};
  const int primera = preferirTouch ? 1 : 0;
  // With preferirTouch true, primera is 1 and the rows are tried as 1, 0: card 80 before card 32.
  for (int i : {primera, 1 - primera})
    if (puede(orden[i][0], orden[i][1])) return orden[i][0];
  return 0;
}

QString VentanaFacturacionServicio::TextoSinVentana() {
  return QStringLiteral(
      "No hay una ventana de ventas en la que facturar este servicio. Marque el permiso \"Ventas Oficina\" o "
      "\"Ventas Tienda\" (pestaña Ventas) para el grupo de este usuario y elija la ventana en Opciones, "
      "Servicios, \"Ficha para facturar los servicios:\".");
}
