#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <vector>

#include "numeros/Monto.h"
#include "renglones/EntornoRenglonServicio.h"
#include "renglones/typeLineaServicio.h"

class clsDB;
struct AvisoCorreoServicio;

// What the shared order operations read of the installation and ask of
// the user beyond what the lines read. The default answers from the
// running application; the prompts that need a window (a pick list, an
// amount, the mail window) answer "cancelled" until the window layer gives
// its own. Tests give their own.
class EntornoServicios : public EntornoRenglonServicio {
 public:
  // The word for the person served, ending in a colon ("Paciente:").
  virtual QString ActorServicio();
  // A free text (the text prompt); false when cancelled.
  virtual bool PedirDescripcion(const QString& titulo, QString& texto);
  // A pick over sql (key, text); false when cancelled.
  virtual bool PedirElementoLista(const QString& sql, const QString& titulo, const QString& mensaje, qint32& clave);
  // One of the order's service lines (their indices in the collection);
  // false when none was chosen.
  virtual bool SeleccionarRenglonServicio(const std::vector<qint32>& indices, qint32& elegido);
  // An amount; false when cancelled.
  virtual bool PedirMonto(const QString& mensaje, Monto& monto);
  // One row of the business event log, through db so that it commits or
  // rolls back with db's transaction.
  virtual bool RegistrarEvento(clsDB& db, qint32 tipo, const QString& nombreCorto, const QString& descripcion,
                               qint32 codigoNumerico, qint32 peligrosidad);
  // Shows the mail window with the notice for the user to review and send.
  virtual void EnviarCorreo(const AvisoCorreoServicio& aviso);

  // --- Order actions: questions, supervised rights, a line's server.
  // A question with Yes and No (No preselected); true for Yes.
  virtual bool Preguntar(const QString& texto, const QString& titulo);
  // The right, a supervisor may grant it; mostrarNegado: a refusal is told.
  virtual bool PermisoSupervisado(qint32 permiso, bool mostrarNegado, QString& autorizadoPor);
  // Which server of a stored service line is replaced (posicion, from 0),
  // by whom and in which role; false when cancelled. The line's servers
  // and roles come in `linea`.
  // The new server (the staff who serve, and the current one) and then the
  // new role (the active ones), each in a pick list; false when either was
  // not chosen.
  virtual bool SeleccionarServidorRol(clsDB& db, QString& nuevoServidor, QString& nuevoRol,
                                      const QString& servidorActual);
  virtual bool ElegirServidorServicio(clsDB& db, const typeLineaServicio& linea, qint32& posicion,
                                      QString& idPersonal, QString& idRol);
  // --- Instalments
  // One of up to four options (PromptOpciones); 0 when none was chosen.
  virtual qint32 PromptOpciones(const QString& titulo, const QStringList& opciones, qint32 predeterminada);
  // RegistrarEvento with the user who authorised the action.
  virtual bool RegistrarEventoAutorizado(clsDB& db, qint32 tipo, const QString& nombreCorto,
                                         const QString& descripcion, qint32 codigoNumerico, qint32 peligrosidad,
                                         const QString& autorizadoPor);
};
