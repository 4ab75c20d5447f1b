/*
 * Fills in the request that AltaClienteTecleado needs to offer a new customer from the window's
 * box, and passes its answer back.
 */
#include "ordenes/ui/ClienteNuevoServicio.h"

#include <QComboBox>

#include "ordenes/EntornoClinicaServicios.h"
#include "ui/AltaClienteTecleado.h"
#include "ui/CamposFormulario.h"

bool ClienteNuevoServicio::Ofrecer(clsDB& db, QComboBox* caja, QWidget* dueno, EntornoClinicaServicios& entorno,
                                   qint16 longitud, bool fichaCorta, bool& Cancel) {
  QString codigo = CamposFormulario::textoDe(caja);
  CamposFormulario::AcomodarCodigo_STD_String(codigo, longitud);
  AltaClienteTecleado::Peticion p;
  p.codigo = codigo;
  p.dueno = dueno;
  // Both rights are required. The lambda holds entorno by reference, so it must not be called
  // after entorno is gone.
  p.puedeAgregar = [&entorno] {
    return entorno.Permiso(AltaClienteTecleado::kPermisoFicha, false) &&
           entorno.Permiso(AltaClienteTecleado::kPermisoEditar, false);
  };
  p.abrirFicha = [dueno, fichaCorta](const QString& c) { return AltaClienteTecleado::FichaNueva(c, dueno, fichaCorta); };
  return AltaClienteTecleado::OfrecerEnCaja(db, caja, p, Cancel);
}
