#pragma once
#include <QString>

class clsSQLSyntaxEngine;

// What the payment-forms table of the code-table card stores, worked out
// without any window: the forms it lists and may change (never a system
// form, the default form or the change form "VUE"), the foreign currency
// and whether change may be given.
class ReglasFormasDePago {
 public:
  static constexpr const char* kFormaVuelto = "VUE";

  struct Datos {
    QString Codigo;
    QString Descripcion;
    bool RequiereNumero = false;
    bool RequiereBanco = false;
    bool UtilizaPunto = false;
    // The currency stored (empty: the local one).
    QString Moneda;
    // The user lets a payment in this form exceed what is owed, the
    // excess given back in cash (a card tip handed to the waiter).
    bool PermiteExceder = false;
  };

  // The currency stored for the form: the chosen one while the form
  // represents a foreign currency, except the local currency itself (case
  // ignored), else empty.
  static QString MonedaGuardada(bool monedaExtranjera, const QString& elegida, const QString& monedaLocal);
  // Change may be given in a foreign currency that needs nothing else,
  // and in any form the user lets exceed what is owed.
  static bool PermiteVuelto(const Datos& d);
  // The form gives change whatever the user says: a foreign currency that
  // needs nothing else.
  static bool VueltoPropio(const Datos& d);
  // A form needs either a destination account or a payment point, never
  // both: the point wins.
  static void ResolverRequisitos(bool& requiereBanco, bool utilizaPunto);

  static QString ConsultaCodigos(const clsSQLSyntaxEngine& sql);
  static QString Insertar(const clsSQLSyntaxEngine& sql, const Datos& d);
  static QString Actualizar(const clsSQLSyntaxEngine& sql, const Datos& d);
  // Only the forms this card lists: a system form, the default form and
  // "VUE" are never changed.
  static QString CondicionEditable(const clsSQLSyntaxEngine& sql);
};
