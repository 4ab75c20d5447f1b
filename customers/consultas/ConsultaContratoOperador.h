#pragma once
#include <QString>

// The mobile operator's contract look-up of the customer card (F6): one
// request to the operator's contract service, whose address and contract
// number are settings of this installation ("ConsultasInternet":
// "ServidorContratosOperador", an address such as "https://host" or
// "host:8443", https unless it says "http://", and "NumeroContratoOperador").
// Both are empty until an administrator sets them, and then the service is
// not set up. The page is read as UTF-8, Windows-1252 where it is not.
class ConsultaContratoOperador {
 public:
  struct Datos {
    QString cliente;
    QString nombre;
    QString direccion;
    QString telefono;
    QString imei;
  };

  // Asks the service for the contract CodigoContrato (the configured one when
  // empty). True when the page named the contract; CodigoContrato then holds
  // the number the page shows. The customer's fields are left as given: the
  // page's other fields are not read.
  static bool DatosDigitel(QString& CodigoContrato, Datos& datos);

  // The text between the first `apertura` and the next `cierre`, trimmed;
  // the page is cut to what follows, so the next field is read from there.
  // Empty (page unchanged) without the opening marker; empty (page cut after
  // it) without the closing one.
  static QString ExtraerValorHTML(QString& pagina, const QString& apertura, const QString& cierre);

  // The card's F6: refuses without right 20002 and when the service is not
  // set up; otherwise runs the look-up. The text is what the card shows in
  // its message box afterwards.
  static QString ConsultarDesdeFicha();

  // The settings, empty when not set.
  static QString ServidorConfigurado();
  static QString ContratoConfigurado();
};
