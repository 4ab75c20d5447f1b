/*
 * Hands the service's launcher request, arguments unchanged, to frmLanzadorReporte::Abrir, which
 * runs the dialog.
 */
#include "VentanasLanzador.h"

#include "frmLanzadorReporte.h"

void VentanasLanzador::Lanzador(clsZelReportes& reportes, QObject* padre, qint32 codigoCategoria,
                                const QString& busqueda, qint32 codigoReporte) {
  frmLanzadorReporte::Abrir(reportes, padre, codigoCategoria, busqueda, codigoReporte);
}
