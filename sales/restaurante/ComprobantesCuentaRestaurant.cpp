/*
 * Prepares the pro-forma and annulment slips of a restaurant account by building a ProformaVenta
 * with its width, queue, company texts and viewer, then letting it compose and print. Each
 * collaborator can be injected through the constructor or Cola, and an empty one falls back to the
 * session, the workstation or the application. Both print methods follow the same path: clear
 * motivo, find the database, build the object, pass on its answer.
 */
#include "restaurante/ComprobantesCuentaRestaurant.h"

#include <algorithm>

#include "companias/PaisesCompania.h"
#include "IDatosMonedas.h"
#include "IImpuesto.h"
#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "clsDB.h"
#include "dialogos/DialogosInstalados.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "crudo/SpoolerCups.h"
#include "nucleo/Core.h"
#include "perifericos/EnvioCrudoCups.h"
#include "restaurante/IVentanasRestaurante.h"
#include "restaurante/ProformaVenta.h"
#include "RegistroServicios.h"

namespace {
// The installed choice, touch-sized, the first option preselected.
qint32 elegirInstalado(const QString& titulo, const QStringList& opciones) {
  // The prompt takes four separate texts, and value() gives an empty string past the end of the
  // list: with two options the count passed is 2 and the last two texts are empty.
  return DialogosInstalados::PromptOpciones(true, static_cast<qint32>(opciones.size()), 1, titulo, opciones.value(0),
                                            opciones.value(1), opciones.value(2), opciones.value(3));
}
}  // namespace

// Only an empty elegir is replaced here. The width, company and database stay empty or null and
// are looked up at each request, so a session that changes after construction is still followed.
ComprobantesCuentaRestaurant::ComprobantesCuentaRestaurant(Elegir elegir, std::function<qint32()> ancho,
                                                           Empresa empresa, clsDB* db)
    : elegir_(elegir ? std::move(elegir) : Elegir(&elegirInstalado)), ancho_(std::move(ancho)), empresa_(std::move(empresa)), db_(db) {}

clsDB* ComprobantesCuentaRestaurant::db() const { return db_ ? db_ : Core::BaseDatosAplicacion(); }

ProformaVenta ComprobantesCuentaRestaurant::proforma() const {
  // An injected width is used as it comes; the minimum of 32 applies only to AnchoEstacion.
  ProformaVenta p(ancho_ ? ancho_() : AnchoEstacion(), elegir_);
  p.DatosEmpresa = empresa_ ? empresa_ : Empresa(&DatosEmpresaSesion);
  // The slips print as plain text on the station's default queue.
  p.ColaEstacion = Cola ? Cola : std::function<QString()>(&ColaPredeterminada);
  p.Envio = std::make_shared<EnvioCrudoCups>();
  // A station without a queue shows them.
  p.Vista = [](const QString& titulo, const QStringList& lineas, QString& razon) {
    return Servicio<IVentanasRestaurante>()->MostrarComprobante(titulo, lineas, razon);
  };
  return p;
}

QString ComprobantesCuentaRestaurant::ColaPredeterminada() {
  QStringList colas;
  QString predeterminada, error;
  // A failed listing gives the same empty name as a computer without a default queue, and its
  // error text is dropped.
  return SpoolerCups().ListarImpresoras(colas, predeterminada, error) ? predeterminada : QString();
}

qint32 ComprobantesCuentaRestaurant::AnchoEstacion() {
  const clsEstacionDeTrabajo* e = Core::EstacionAplicacion();
  // Without a workstation the width counts as 0 and becomes 32; a configured 24 is also raised to
  // 32, while 40 stays 40.
  return std::max<qint32>(32, e ? e->AnchoDocumentosTextoPlano() : 0);
}

void ComprobantesCuentaRestaurant::DatosEmpresaSesion(DatosProforma& d) {
  const Aplicacion* app = AplicacionActual::get();
  // Without an application the fields of d keep the values they came with, as do the acronym and
  // the symbol when their source is null.
  if (!app) return;
  d.NombreFiscal = app->Compania_NombreFiscal();
  d.RIF = app->Compania_RIF();
  // The country code is compared without regard to case, so "VE" and "ve" are the same. The
  // customer id label is replaced only for other countries.
  d.EsVenezuela = app->Compania_Pais().compare(QStringLiteral("ve"), Qt::CaseInsensitive) == 0;
  if (!d.EsVenezuela) d.EtiquetaIdCliente = PaisesCompania::EtiquetaIdentificacionFiscal(app->Compania_Pais());
  if (const IImpuesto* i = app->clsImpuesto()) d.SiglasImpuesto = i->SiglasPredeterminadas();
  if (const IDatosMonedas* m = app->clsDatosMonedas()) d.Simbolo = m->Simbolo();
}

bool ComprobantesCuentaRestaurant::ImprimirProforma(qint32 idVenta, bool enImpresoraFiscal, bool sinMontos,
                                                    QString& motivo) {
  motivo.clear();
  clsDB* base = db();
  // False with motivo empty: nothing was composed and no message was shown from here.
  if (!base) return false;
  // What cannot print has been told by the pro-forma itself.
  return proforma().GenerarProformaVenta(*base, idVenta,
                                         {.SalidaImpresoraFiscal = enImpresoraFiscal, .NoImprimirMonto = sinMontos});
}

bool ComprobantesCuentaRestaurant::ImprimirAnulacion(qint32 idVenta, QString& motivo) {
  motivo.clear();
  clsDB* base = db();
  if (!base) return false;
  return proforma().EmitirAnulacionVenta(*base, idVenta, true);
}
