// The reception's desk tools: the titular change, the reports, the customer
// card, the invoice copy, the history change and the insurer
// authorisations.
#include <QTreeWidget>

#include "ServiciosSeguridad.h"
#include "atenciones/AtencionesClientes.h"
#include "clinica/CambioTitular.h"
#include "clinica/EntornoAtencion.h"
#include "clinica/EntornoClinica.h"
#include "clinica/HerramientasRecepcion.h"
#include "clinica/ui/frmAtencion.h"
#include "clsDB.h"
#include "mensajes/ServicioMensajes.h"

// Created on first use and kept, so the tools share one object and the clinic environment held by
// entorno_. Callers go through this method, since herramientas_ may still be null.
HerramientasRecepcion& frmAtencion::herramientas() {
  if (!herramientas_)
    herramientas_ = std::make_shared<HerramientasRecepcion>(entorno_->ClinicaCompartida(), nullptr);
  return *herramientas_;
}

void frmAtencion::CambiarTitular() {
  if (!cola_) return;
  QTreeWidget* espera = listas_[0];
  QTreeWidgetItem* it = espera->currentItem();
  // The current row is used if it is selected; otherwise the first selected row stands in for it.
  if (!it || !it->isSelected()) {
    const QList<QTreeWidgetItem*> sel = espera->selectedItems();
    it = sel.isEmpty() ? nullptr : sel.front();
  }
  if (!it) {
    avisar(QStringLiteral("Favor seleccione primero un elemento de la lista"), vb::Exclamation);
    return;
  }
  bool numerica = false;
  // The first character of the key is a prefix and is dropped: "_57" would give 57. A key without
  // a positive number ends the change silently.
  const qint32 id = it->data(cCodigo, kRolClave).toString().mid(1).toInt(&numerica);
  if (!numerica || id <= 0) return;
  DatosAtencion a;
  // Loaded before the question, because the wording needs the patient and the later comparison
  // needs the present customer.
  if (!AtencionesClientes::CargarAtencion(*db_, id, a)) return;
  const QString actor = herramientas().ActorServicioSinDosPuntos();
  const QString comillas = QStringLiteral("\"");
  const QString pregunta =
      QStringLiteral("¿Seguro desea asignar un nuevo titular al (la) ") + actor + QStringLiteral(" ") + a.idPaciente +
      QStringLiteral("?\n\nNOTA: No necesita cambiar de titular si sólamente desea emitir una factura que no esté a "
                     "nombre del mismo sino de un tercero.\nSi éste su caso haga click en ") +
      comillas + QStringLiteral("No") + comillas +
      QStringLiteral(" y más adelante cuando facture seleccione al otro ") + comillas + QStringLiteral("Cliente") +
      comillas + QStringLiteral(" desde la ventana de facturación.");
  // The second button, No, is the default, so pressing Enter by reflex changes nothing. Any answer
  // other than Yes leaves the attention as it was.
  if (ServicioMensajes::MsgBox(pregunta, vb::YesNo | vb::Exclamation | vb::DefaultButton2, QString()) != vb::Yes)
    return;
  QString nuevo;
  if (!herramientas().ElegirTitular(nuevo, this)) return;
  // Choosing the customer who is already the titular ends here, before CambioTitular is asked to
  // do anything.
  if (CambioTitular::MismoCliente(nuevo, a.idCliente)) return;
  CambioTitular cambio(*db_, compania_);
  CambioTitular::Informe informe;
  const CambioTitular::Resultado r = cambio.Cambiar(id, a.idCliente, nuevo, &informe);
  // Refilled whatever the result, and before the message, so the user reads it over up-to-date
  // lists.
  LlenarListas();
  const QString texto = CambioTitular::Mensaje(r, informe, actor);
  // An empty text means there is nothing to tell. Only Hecho gets the information icon; other
  // results are shown as warnings.
  if (!texto.isEmpty())
    avisar(texto, r == CambioTitular::Resultado::Hecho ? vb::Information : vb::Exclamation);
}

void frmAtencion::AbrirFichaCliente() {
  QString cliente;
  if (herramientas().BuscarCliente(cliente, this)) herramientas().AbrirFichaCliente(cliente, this);
}

void frmAtencion::ReporteHistorialServicios() {
  herramientas().Reporte(HerramientasRecepcion::SolicitudReporte(HerramientasRecepcion::kReporteHistorialServicios,
                                                                 QStringLiteral("Historial Servicios Clientes")));
}

// The answer is the position in the list, counted from 1. Any other value, such as one for a
// cancelled prompt, opens no report.
void frmAtencion::MenuReportesServicios() {
  const qint32 opcion =
      entorno_->PromptOpciones(QStringLiteral("Seleccionar Reporte"),
                               {QStringLiteral("Servicios facturados"), QStringLiteral("Actividad del Personal")}, 2);
  if (opcion == 1)
    herramientas().Reporte(HerramientasRecepcion::SolicitudReporte(HerramientasRecepcion::kReporteRelacionServicios,
                                                                   QStringLiteral("Servicios Facturados")));
  else if (opcion == 2)
    herramientas().Reporte(HerramientasRecepcion::SolicitudReporte(HerramientasRecepcion::kReporteActividadPersonal,
                                                                   QStringLiteral("Actividad de Personal")));
}

// Narrows the choice step by step: a customer, then one of that customer's invoices, then a check
// of the number against company and customer before printing. Giving up at either choice ends it
// without a message.
void frmAtencion::ReimprimirFactura() {
  // Both the invoice query and the final check need the database and the company code.
  if (!db_ || compania_.isEmpty()) return;
  QString cliente;
  if (!herramientas().BuscarCliente(cliente, this)) return;
  QString codigo;
  if (!herramientas().ElegirFactura(*db_, HerramientasRecepcion::SQLFacturasCliente(*db_, cliente, compania_), codigo,
                                    this))
    return;
  // The choice comes back as text: "1520" becomes 1520, while an empty or non-numeric code stops
  // here.
  bool ok = false;
  const qint32 venta = codigo.toInt(&ok);
  if (!ok || venta <= 0) return;
  // Only an invoice of this company and of the customer chosen.
  if (!HerramientasRecepcion::FacturaDeCompania(*db_, venta, cliente, compania_)) {
    avisar(QStringLiteral("La factura seleccionada no pertenece a esta compañía o a este cliente"), vb::Exclamation);
    return;
  }
  herramientas().ImprimirFactura(venta);
}

// Stops first if the tools report that the history change isn't available, so the user isn't asked
// for a patient in vain.
void frmAtencion::CambiarHistoria() {
  if (!herramientas().CapHistoria()) return;
  QString cliente, paciente;
  if (!entorno_->ValidarClientePaciente(cliente, paciente, true, this)) return;
  // A successful choice can still lack a key, and the request below needs both.
  if (cliente.isEmpty() || paciente.isEmpty()) return;
  herramientas().SolicitarHistoria(cliente, paciente, this);
  // The outcome of the request isn't looked at here, so the lists are read again in every case
  // that gets this far.
  LlenarListas();
}

// Chooses the patient as CambiarHistoria does, but without its availability test and without
// refilling the lists afterwards.
void frmAtencion::AutorizacionesCobertura() {
  QString cliente, paciente;
  if (!entorno_->ValidarClientePaciente(cliente, paciente, true, this)) return;
  if (cliente.isEmpty() || paciente.isEmpty()) return;
  herramientas().MostrarClavesPaciente(cliente, paciente, this);
}
