#pragma once
#include <QString>
#include <QtGlobal>

// Where an account stands in its plan, read from its stored code alone (the
// shown code followed by "."; every level segment ends with "."). The
// parent of an account is never stored: it is the code's prefix.
class JerarquiaPlanCuentas {
 public:
  // The number of "." of the stored code.
  static qint32 Nivel(const QString& guardado);
  // The code without its final character, cut just after its last
  // remaining "."; empty for a first-level code ("1.05." gives "1.").
  static QString PrefijoPadre(const QString& guardado);
  // An account may take sub-accounts while its level is below the plan's.
  static bool AdmiteSubcuentas(const QString& guardado, qint32 nivelesPlan);
  // The stored code of a shown one and back.
  static QString Guardado(const QString& mostrado);
  static QString Mostrado(const QString& guardado);
};
