#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <memory>

#include "clinica/UbicacionAtencion.h"
#include "atenciones/DatosAtencion.h"

class EntornoClinicaServicios;
class QObject;
class clsDB;

// What the reception and the specialist's windows ask other parts of the
// program for: the service history of a patient, the choice of customer and
// patient, of an activity, of today's appointment and of the staff member,
// ambient and table, the option prompt, the clinical record and the cash
// registers' card. Every choice is made here, before anything is written.
// The windows' layer gives the service history; tests script the rest.
class EntornoAtencion {
 public:
  // What the reception asks of the service history window.
  struct PeticionHistorial {
    QString idCliente;
    QString idPaciente;
    bool botonesFacturacion = false;  // "Continu&ar" / "Ca&ncelar" instead of "&Atender" / "&No Atender"
    bool soloLectura = false;
    qint32 servicioAbrir = 0;         // the order to settle in place of the window, 0 for none
    // The staff member the visit was given on its way into the attention
    // area: the one a line added from the history is proposed for.
    QString idPersonal;
  };
  // What it gave back: the order chosen, and the sale or receipt taken in
  // it (taken even when the user then did not accept).
  struct RetornoHistorial {
    qint32 venta = 0;
    qint32 servicio = 0;
    qint32 abono = 0;
  };

  explicit EntornoAtencion(std::shared_ptr<EntornoClinicaServicios> clinica);
  virtual ~EntornoAtencion();

  // True when the user accepted; what it billed is in `r` either way.
  virtual bool MostrarHistorialServicios(const PeticionHistorial& p, RetornoHistorial& r, QObject* dueno) = 0;

  // The customer (touch search or the customers' card) and the patient.
  virtual bool ValidarClientePaciente(QString& idCliente, QString& idPaciente, bool touch, QObject* dueno);
  // Asks only for what is missing of the two.
  virtual bool SeleccionarPaciente(QString& idCliente, QString& idPaciente);
  // The pick list of activities, most picked first.
  virtual bool ElegirActividad(clsDB& db, QString& idActividad);
  // The search window over today's appointments; the appointment's number.
  virtual bool ElegirCitaHoy(clsDB& db, const QString& sql, QString& codigo, QObject* dueno);
  // The staff member (when the attention has none, or always with
  // `pedirPersonal`) and, where active tables exist, the ambient and table;
  // nothing is written. False when a choice was cancelled.
  virtual bool ElegirUbicacion(clsDB& db, const DatosAtencion& atencion, bool pedirPersonal, UbicacionAtencion& u);
  virtual qint32 PromptOpciones(const QString& titulo, const QStringList& opciones, qint32 predeterminada);
  virtual void MostrarHistorialClinico(const QString& idCliente, const QString& idPaciente, QObject* dueno);
  // Card 22, the cash registers, modal over dueno.
  virtual void AbrirCaja(QObject* dueno);
  // The specialist's scheduled appointments.
  virtual void CitasProgramadas(QObject* dueno);

  EntornoClinicaServicios& Clinica() { return *clinica_; }
  std::shared_ptr<EntornoClinicaServicios> ClinicaCompartida() const { return clinica_; }

 private:
  std::shared_ptr<EntornoClinicaServicios> clinica_;
};
