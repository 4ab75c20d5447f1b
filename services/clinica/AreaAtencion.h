#pragma once
#include <QString>
#include <QVector>
#include <QtGlobal>

#include "clinica/FilaAtencion.h"
#include "clinica/UbicacionAtencion.h"
#include "atenciones/DatosAtencion.h"

class clsDB;

// The attending staff's side of the reception queue: the open attentions of the
// attention area, only the staff member's own when the user is tied to one
// (codes compared without case), and the checks an attention must pass,
// re-read from the table, before the staff member works on it. What the
// service history billed and a referral to another staff member are the only
// things written; a referral is guarded by the attention still being in the
// area and open.
class AreaAtencion {
 public:
  enum class Estado { NoEncontrada, Caduca, OtroPersonal, Pagada, Lista };

  AreaAtencion(clsDB& db, const QString& idCompania, const QString& personalUsuario);

  bool LlenarLista(QVector<FilaAtencion>& filas);
  // "Pacientes en Area de Atención (N):".
  static QString Rotulo(qsizetype entradas);

  // The attention as it stands now and whether this staff member may work on it.
  Estado Verificar(qint32 idAtencion, DatosAtencion& datos);
  // The refusal shown for a state (empty for Lista and NoEncontrada).
  static QString Mensaje(Estado estado, const DatosAtencion& datos);

  // Writes the sale, account movement and service order that are above 0;
  // nothing when all are 0. False when the statement failed or the
  // attention is gone.
  bool RegistrarPagoAtencion(qint32 idAtencion, qint32 idVenta, qint32 idMovimientoCuenta, qint32 idServicio);
  // The new staff member, ambient and table, only while the attention is
  // still open in the area; false when it is not (or the statement failed).
  bool Remitir(qint32 idAtencion, const UbicacionAtencion& ubicacion);

  // The staff member's name; false when the user has none or it is not found.
  bool NombrePersonal(QString& nombre);

  const QString& PersonalUsuario() const { return personal_; }

 private:
  clsDB& db_;
  QString compania_;
  QString personal_;
};
