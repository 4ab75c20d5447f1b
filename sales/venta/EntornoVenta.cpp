/*
 * Answers the sale's questions by asking the running application on each call; nothing is cached,
 * so a change of user, option or workstation shows at the next question. A missing option manager
 * gives an empty optional, and a missing workstation gives false.
 */
#include "venta/EntornoVenta.h"

#include <QVariant>

#include "ServiciosSeguridad.h"
#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "archivos/FileTool.h"
#include "cambios/UsuarioActual.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "nucleo/Core.h"
#include "opciones/clsOpcionManager.h"
#include "registro/ZelC_FuncionesRegistro.h"
#include "seguridad/Seguridad.h"

namespace {

// Null while no application is running, so callers must test it before use.
clsOpcionManager* opciones() {
  Aplicacion* app = AplicacionActual::get();
  return app ? app->clsOpcionManager() : nullptr;
}

}  // namespace

bool EntornoVenta::Permiso(qint32 permiso, bool pedirAutorizacion, bool mostrarNegado) {
  return Servicio<ServiciosSeguridad>()->VerificarPermiso(permiso, QString(), QString(), pedirAutorizacion,
                                                         mostrarNegado);
}

QString EntornoVenta::Usuario() { return UsuarioActual::nombre(); }

// The numeric value wins; the text is tried only if that one does not convert. With no usable
// number, " 12 " gives 12, while "12.5" gives nothing.
std::optional<qint32> EntornoVenta::NumeroOpcion(qint32 indice) {
  clsOpcionManager* o = opciones();
  if (!o) return std::nullopt;
  QString texto;
  QVariant numero;
  if (!o->GetOpcionA(static_cast<enumIndiceOpcionesSistema>(indice), texto, numero)) return std::nullopt;
  bool ok = false;
  const qint32 n = numero.toInt(&ok);
  if (ok) return n;
  const qint32 t = texto.trimmed().toInt(&ok);
  return ok ? std::optional<qint32>(t) : std::nullopt;
}

// An option that was read but holds an empty text comes back as an empty string, which differs
// from nothing.
std::optional<QString> EntornoVenta::TextoOpcion(qint32 indice) {
  clsOpcionManager* o = opciones();
  if (!o) return std::nullopt;
  QString texto;
  QVariant numero;
  if (!o->GetOpcionA(static_cast<enumIndiceOpcionesSistema>(indice), texto, numero)) return std::nullopt;
  return texto;
}

// The default covers two cases: the setting cannot be read, or its value is not a whole number.
qint32 EntornoVenta::NumeroLocal(const QString& nombre, qint32 porDefecto) {
  QVariant v;
  if (!ZelC_FuncionesRegistro::Registro_GetValor(FileTool::kCompaniaPredeterminada, FileTool::kProductoPredeterminado,
                                                 QStringLiteral("Opciones Locales"), nombre, v, eNumerico,
                                                 porDefecto))
    return porDefecto;
  bool ok = false;
  const qint32 n = v.toInt(&ok);
  return ok ? n : porDefecto;
}

// The pointer is tested first, so without a workstation the answer is false.
bool EntornoVenta::VentasHabilitadasEstacion() {
  const clsEstacionDeTrabajo* ws = Core::EstacionAplicacion();
  return ws && ws->HV();
}

bool EntornoVenta::EstacionImprimeGarantia() {
  const clsEstacionDeTrabajo* ws = Core::EstacionAplicacion();
  return ws && ws->PosDocGar();
}

bool EntornoVenta::ObligarBarcodeVenta() {
  const clsEstacionDeTrabajo* ws = Core::EstacionAplicacion();
  return ws && ws->CapObligarBarcodeVenta();
}

QString EntornoVenta::NombreProducto() { return Seguridad::NombreProducto(); }
