#pragma once
#include <QString>
#include <QtGlobal>

#include <memory>

#include "IServicioReportes.h"

class EntornoClinica;
class EntornoClinicaServicios;
class QObject;
class clsDB;

// What the reception's desk tools reach beyond the queue: the customer
// picker and the customer card, the touch search, the invoice search and
// print, the report service, the new-history dialog and the insurer
// authorisations, and what the workstation says of clinical histories and
// of its subject of service. The defaults use the program's own services;
// tests script them.
class HerramientasRecepcion {
 public:
  static constexpr qint16 kReporteHistorialServicios = 116;
  static constexpr qint16 kReporteRelacionServicios = 91;
  static constexpr qint16 kReporteActividadPersonal = 84;
  static constexpr qint32 kFichaClientes = 0;

  HerramientasRecepcion(std::shared_ptr<EntornoClinicaServicios> servicios, std::shared_ptr<EntornoClinica> clinica);
  virtual ~HerramientasRecepcion();

  // The customers' card as a picker; the chosen customer's code.
  virtual bool ElegirTitular(QString& idCliente, QObject* dueno);
  // The touch search for a customer (and patient).
  virtual bool BuscarCliente(QString& idCliente, QObject* dueno);
  // The customers' card on the customer, modal over dueno.
  virtual void AbrirFichaCliente(const QString& idCliente, QObject* dueno);
  // The search window over the invoices of `sql`; the chosen sale's code.
  virtual bool ElegirFactura(clsDB& db, const QString& sql, QString& codigo, QObject* dueno);
  // The sale's invoice printed through the invoice report.
  virtual bool ImprimirFactura(qint32 idVenta);
  virtual bool Reporte(const IServicioReportes::Solicitud& s);
  // The patient's insurer authorisation codes, modal over dueno.
  virtual void MostrarClavesPaciente(const QString& idCliente, const QString& idPaciente, QObject* dueno);
  // The new-history dialog that may change the patient.
  virtual bool SolicitarHistoria(QString& idCliente, QString& idPaciente, QObject* dueno);
  virtual bool CapHistoria();
  virtual QString ActorServicioSinDosPuntos();

  // The request of one of the reception's reports: preview, no ids.
  static IServicioReportes::Solicitud SolicitudReporte(qint16 numero, const QString& titulo);
  // The invoices (document kind 0) of the customer in the company, for
  // the search window: the sale, its code, the number and the date.
  static QString SQLFacturasCliente(const clsDB& db, const QString& idCliente, const QString& compania);
  // Whether the sale is an invoice of the company and of the customer.
  static bool FacturaDeCompania(clsDB& db, qint32 idVenta, const QString& idCliente, const QString& compania);

 private:
  std::shared_ptr<EntornoClinicaServicios> servicios_;
  std::shared_ptr<EntornoClinica> clinica_;
};
