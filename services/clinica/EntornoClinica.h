#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <memory>

class IInfoFiscalCliente;
class clsDB;

// What the patient card and the history dialog read of the installation:
// this workstation's subject of service and whether it files clinical
// histories, the user, the server's clock, the product name, the date mask
// and the company's fiscal identity. The defaults answer from the running
// application; tests give their own.
class EntornoClinica {
 public:
  virtual ~EntornoClinica() = default;

  virtual clsDB* BaseDatos();
  // The subject's name with its colon ("Paciente:").
  virtual QString ActorServicio();
  virtual QString ActorServicioSinDosPuntos();
  // 0 a person, 1 an appliance, 2 a vehicle.
  virtual qint32 SrvTipoActorServicio();
  virtual bool CapHistoria();
  virtual QString Usuario();
  // The server's time; the local clock when it cannot be read.
  virtual QDateTime FechaHoraServidor();
  virtual QString NombreProducto();
  virtual QString MascaraFecha();
  // The fiscal identity of the company's country; null when it has none.
  virtual std::unique_ptr<IInfoFiscalCliente> InfoFiscal();
};
