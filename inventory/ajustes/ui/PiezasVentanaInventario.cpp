/*
 * Gathers what the adjustment and stock check windows share: values taken from the program's
 * services, the stock context, two ready-made widgets, the leave question and the choice of report
 * engine. The functions keep no state of their own; the callables they hand out either look up
 * their service when called or carry a copy of the session.
 */
#include "ajustes/ui/PiezasVentanaInventario.h"

#include <QComboBox>
#include <QLabel>
#include <QWidget>

#include "RegistroServicios.h"
#include "ServicioVecino.h"
#include "ServiciosCompania.h"
#include "ServiciosSeguridad.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"

void PiezasVentanaInventario::DeLaAplicacion(clsDB*& db, SesionCaja& sesion, QString& inventario,
                                             std::function<bool(qint32 permiso)>& permiso,
                                             std::shared_ptr<IServicioReportes>& reportes) {
  db = Core::BaseDatosAplicacion();
  sesion = SesionCaja::DeLaAplicacion();
  const typeDatosCompania c = RegistroServicios::obtener<ServiciosCompania>()->DatosCompania();
  // A company without an inventory leaves the caller's value standing, such as the DEF that
  // EntornoAjuste starts with.
  if (!c.Inv.isEmpty()) inventario = c.Inv;
  permiso = [](qint32 p) {
    return RegistroServicios::obtener<ServiciosSeguridad>()->VerificarPermiso(p, QString(), QString(), false, false);
  };
  reportes = Servicio<IServicioReportes>();
}

ContextoAjusteSistema PiezasVentanaInventario::Contexto(const SesionCaja& sesion, const QString& inventario) {
  ContextoAjusteSistema c;
  c.Inventario = inventario;
  c.Compania = sesion.idCompania;
  c.Sede = sesion.idSedeCompania;
  c.Usuario = sesion.usuario;
  // The session is copied into the callable, which may outlive the caller's. The lot is looked up
  // at each call on the connection passed in; the two text arguments play no part.
  c.LoteAbierto = [s = sesion](clsDB& db, const QString&, const QString&) { return s.LoteAbierto(db); };
  return c;
}

QComboBox* PiezasVentanaInventario::CajaCodigo(QWidget* padre, int ancho) {
  auto* c = new QComboBox(padre);
  c->setObjectName(QStringLiteral("cmbCodigo"));
  c->setEditable(true);
  c->setMinimumWidth(ancho);
  c->setToolTip(QStringLiteral("Introduzca Código y luego ENTER. ESPACIO - Buscar."));
  return c;
}

QLabel* PiezasVentanaInventario::Introduccion(QWidget* padre, const QString& titulo, const QString& texto) {
  auto* l = new QLabel(padre);
  l->setObjectName(QStringLiteral("lbIntro"));
  l->setTextFormat(Qt::RichText);
  // Both texts go in through one arg call, so a %2 inside the title is not replaced in turn. They
  // are read as HTML.
  l->setText(QStringLiteral("<div style='font-weight:600'>%1</div><div style='margin-left:16px'>%2</div>")
                 .arg(titulo, texto));
  l->setStyleSheet(QStringLiteral("QLabel#lbIntro { border: 1px solid grey; border-radius: 8px; padding: 10px; }"));
  return l;
}

bool PiezasVentanaInventario::ConfirmarAbandono(QWidget* ventana, const QString& pregunta) {
  // No is the default button, so a stray Enter keeps the document open.
  return ServicioMensajes::MsgBox(pregunta, vb::YesNo | vb::DefaultButton2 | vb::Question, ventana->windowTitle()) ==
         vb::Yes;
}

std::shared_ptr<IServicioReportes> PiezasVentanaInventario::Reportes(std::shared_ptr<IServicioReportes> propio) {
  std::shared_ptr<IServicioReportes> r = propio ? std::move(propio) : Servicio<IServicioReportes>();
  // An engine that is present but not available counts as none, including one the caller supplied;
  // there is no fallback to the program's.
  if (!r || !r->Disponible()) {
    ServicioVecino::avisarNoDisponible(QStringLiteral("La impresión de reportes"));
    return nullptr;
  }
  return r;
}
