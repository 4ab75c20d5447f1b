/*
 * Joins the label printing logic to the program's windows and services. Imprimir supplies
 * EtiquetasLoteMercancia with a rights check, a review window and the label engine;
 * ImprimirEnAplicacion calls it with the program's database and the lines' own inventory.
 */
#include "mercancia/ui/ImpresionEtiquetasLote.h"

#include "RegistroServicios.h"
#include "ServiciosEtiquetas.h"
#include "ServiciosSeguridad.h"
#include "ServicioVecino.h"
#include "mercancia/EtiquetasLoteMercancia.h"
#include "mercancia/clsRenglonESInventario.h"
#include "nucleo/Core.h"
#include "mercancia/ui/frmConfirmarImpresionEtiquetasLote.h"

bool ImpresionEtiquetasLote::Imprimir(QWidget* dueno, clsDB& db, const QString& inventario,
                                      clsRenglonESInventario& lineas, const QString& prefijo, QObject* controlBarcode) {
  EtiquetasLoteMercancia etiquetas(db, inventario, [](qint32 p) {
    return RegistroServicios::obtener<ServiciosSeguridad>()->VerificarPermiso(p, QString(), QString(), false, false);
  });
  // Handed over as a callback, so the printing logic decides whether and when to review. The
  // window is filled before it is shown, and works on the caller's lines by reference.
  const auto revisar = [dueno](clsRenglonESInventario& l, EtiquetasLoteMercancia& e) {
    frmConfirmarImpresionEtiquetasLote f(dueno);
    f.Local_PrepararForm(l, e);
    f.exec();
  };
  return etiquetas.ImprimirEtiquetas(lineas, controlBarcode, prefijo, dueno, revisar,
                                     *RegistroServicios::obtener<ServiciosEtiquetas>());
}

void ImpresionEtiquetasLote::ImprimirEnAplicacion(QWidget* dueno, clsRenglonESInventario& lineas,
                                                  const QString& prefijo) {
  clsDB* db = Core::BaseDatosAplicacion();
  // Imprimir takes the database by reference, so a missing one has to be caught here; the user is
  // told and nothing is printed.
  if (!db) {
    ServicioVecino::avisarNoDisponible(QStringLiteral("La impresión de etiquetas"));
    return;
  }
  Imprimir(dueno, *db, lineas.Inventario(), lineas, prefijo);
}
