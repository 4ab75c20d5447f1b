/*
 * Opens the service history and the appointments modally for the attention windows. The history
 * window is prepared from the request, shown, and read back into the reply before it is deleted;
 * an owner that is not a widget counts as none.
 */
#include "clinica/ui/EntornoAtencionQt.h"

#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include "clinica/ui/VentanasClinica.h"
#include "clsDB.h"
#include "nucleo/Core.h"
#include "ordenes/ui/EntornoServiciosQt.h"
#include "ordenes/ui/frmHistorialServicios.h"

EntornoAtencionQt::EntornoAtencionQt(QWidget* dueno) : EntornoAtencion(std::make_shared<EntornoServiciosQt>(dueno)) {}

bool EntornoAtencionQt::MostrarHistorialServicios(const PeticionHistorial& p, RetornoHistorial& r, QObject* dueno) {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  // A QPointer turns null if the window is destroyed while it is shown; the check after showing
  // then returns false with the reply untouched.
  QPointer<frmHistorialServicios> h = new frmHistorialServicios(*db, ClinicaCompartida(), qobject_cast<QWidget*>(dueno));
  h->CodigoCliente(p.idCliente);
  h->CodigoPaciente(p.idPaciente);
  h->ServidorPredeterminado(p.idPersonal);
  if (p.botonesFacturacion) {
    h->bContinuar()->setText(QStringLiteral("Continu&ar"));
    h->bCerrar()->setText(QStringLiteral("Ca&ncelar"));
  }
  // Asked only after customer and patient are set, since the answer concerns them.
  if (!h->HayMovimiento() && h->cmdNuevoServicio()) h->cmdNuevoServicio()->setFocus();
  if (p.soloLectura) h->SoloLectura(true);
  // A service number above 0 goes straight to that service's card instead of the list.
  if (p.servicioAbrir <= 0)
    h->exec();
  else
    h->MostrarFichaServicioFiniquitar(p.servicioAbrir);
  if (!h) return false;
  const bool aceptado = h->SeAcepto();
  // A sale or receipt taken in the window was taken, accepted or not.
  r.venta = h->VentaRetornada();
  r.servicio = h->ServicioRetornado();
  r.abono = h->AbonoRetornado();
  delete h.data();
  return aceptado;
}

void EntornoAtencionQt::CitasProgramadas(QObject* dueno) {
  VentanasClinica::AbrirCitasEsp(qobject_cast<QWidget*>(dueno));
}
