#pragma once
#include <QDateTime>
#include <QString>
#include <QVector>
#include <QtGlobal>

#include "numeros/Monto.h"

// What the bank movement builder asks the user: the fields to enable, the
// values it already has (shown when it pre-fills the dialog, and standing
// for every field it does not ask), the availability choices and whether
// the dialog may be cancelled.
struct PreguntaMovimientoBanco {
  // The operation's description, the dialog's title.
  QString Titulo;
  QString idCompania;
  bool PedirCuenta = false;
  // Only accounts that take cash from the registers (all of the company's
  // when it has none such).
  bool SoloCuentasCaja = false;
  bool PedirMonto = false;
  bool PedirBeneficiario = false;
  bool PedirDocumento = false;
  bool PedirConcepto = false;
  bool PedirErogacion = false;
  // The availability list is enabled (else shown disabled: the builder's
  // delay stands).
  bool HabilitarDiferimiento = true;
  // No cancel, no Esc, no closing from the title bar.
  bool Obligado = false;
  // The fields are pre-filled with the values below.
  bool PreCargar = false;

  QString idCB;
  ::Monto Monto;
  QString Documento;
  QString Beneficiario;
  QString Concepto;
  // Hours until the money is available; -1 a picked date.
  qint32 Diferimiento = 0;
  // The choices of the availability list, in hours, in order; the
  // builder's own delay is always among them, so that pre-filling never
  // loses it (-1, "Establecer Fecha!", comes last).
  QVector<qint32> Diferimientos;
};

// What the user accepted. Only the fields that were asked are read back.
struct RespuestaMovimientoBanco {
  QString idCB;
  ::Monto Monto;
  QString Documento;
  QString Beneficiario;
  QString Concepto;
  QString idErogacion;
  qint32 Diferimiento = 0;
  // The date picked with "Establecer Fecha!" (Diferimiento -1).
  QDateTime FechaLiberacion;
};

// The parameters dialog of a bank movement, as the builder drives it. The
// builder calls it only with no transaction open; the window lives in the
// banks' window layer, which installs itself in RegistroServicios. Until
// then nothing can be asked and every movement that needs a question is
// refused.
class IDialogoMovimientoBanco {
 public:
  virtual ~IDialogoMovimientoBanco() = default;
  // The usual delays offered, plus `actual` where it is not one of them.
  static QVector<qint32> Diferimientos(qint32 actual);
  virtual bool Disponible() const { return false; }
  // False when the user cancelled (or the dialog is not available).
  virtual bool Pedir(const PreguntaMovimientoBanco& pregunta, RespuestaMovimientoBanco& respuesta);
};
