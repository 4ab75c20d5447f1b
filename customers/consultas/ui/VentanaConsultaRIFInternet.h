#pragma once
#include <QString>

class QComboBox;
class QLineEdit;
class QWidget;

// The online look-ups as the cards call them from their buttons and keys:
// they hand their own boxes and lists, and the message of the look-up is
// shown here once the exchange has ended.
class VentanaConsultaRIFInternet {
 public:
  // The tax-id check (button "verify taxpayer"): fills the tax-id box, the
  // name box and the lists given (any list may be null), selects the scheme
  // entry in `esquema` when given, locks what it filled when `bloquear`,
  // and shows the result in a balloon. True when the look-up answered;
  // `codigo` receives the proposed record code (empty when none).
  static bool ConsultarRIFInternet(QLineEdit* rif, QLineEdit* nombre, QComboBox* personeria, QComboBox* tipoCliente,
                                   QComboBox* esquema, bool usarPorcentaje, bool bloquear, QString& codigo);

  // The customer card's F6: the operator's contract look-up, its answer in
  // a message box.
  static void ConsultarContratoOperador();
};
