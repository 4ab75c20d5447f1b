#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

// What saving an order reads of the installation: the user's rights, this
// workstation's settings for service orders and the server's clock. The
// default answers from the running application; tests give their own.
// Without an application every right is refused and the settings are off.
class EntornoOrdenServicio {
 public:
  virtual ~EntornoOrdenServicio() = default;

  // mostrarNegado: the user is told when it is refused.
  virtual bool Permiso(qint32 permiso, bool mostrarNegado);
  // New orders are marked open unless the user is asked.
  virtual bool SrvMarcarNuevoAbierto();
  // The agenda of orders is set by hand.
  virtual bool ServicioAgendaManual();
  // Orders must carry a clinical history number.
  virtual bool CapHistoria();
  // The word for the person served ("Paciente"), without its colon.
  virtual QString ActorServicioSinDosPuntos();
  virtual QDateTime FechaHoraServidor();
  // The session's company and branch, whose series numbers new orders.
  virtual QString Compania();
  virtual QString Sede();
  virtual QString NombreProducto();
};
