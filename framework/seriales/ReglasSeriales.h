#pragma once
#include <QString>
#include <QtGlobal>

class clsDB;

// The format rules of a serial number as it is typed or scanned: phone
// identities (ESN and MEID of CDMA phones, IMEI of GSM phones), prepaid
// cards and SIM cards of the carriers. Procesar accepts a serial, possibly
// rewritten into the form it is stored in, or refuses it with a warning
// (titled with the product name) and usually clears it.
class ReglasSeriales {
 public:
  enum Tipo : qint32 {
    kNinguna = 0,
    kESNCelularesCDMA = 1,
    kIMEICelularesGSM = 2,
    kTarjetasPrepago = 3,
    kSIMDigitel = 4,
    kSIMMovilnet = 5,
    kGSMNoVerificables = 6,
    kSIMMovistar = 7,
  };

  // The rule of the database variable "REGLASERIAL" when a database is
  // given and the variable exists; no rule otherwise.
  explicit ReglasSeriales(clsDB* db = nullptr);

  qint32 TipoRegla() const { return tipo_; }
  // A type outside 0 to 7 is no rule.
  void TipoRegla(qint32 tipo);
  // The rule's name ("IMEI Celulares GSM"...); empty for no rule.
  QString DescTipoRegla() const;
  static QString DescTipoRegla(qint32 tipo);
  // How many check characters end a stored serial of the rule (a count,
  // 1 for IMEI and Movilnet SIM cards, else 0).
  qint32 TieneVerificacion() const;

  // True when Entrada passes the rule; Entrada is then in its stored form.
  bool Procesar(QString& Entrada);
  // Under the Movilnet rule the text followed by the check digit that makes
  // it valid (empty when none does); under any other rule the text itself.
  QString CompletarSerial(const QString& EntradaParcial) const;

  // The warnings, as the user reads them.
  static const QString kErrorESN;              // "Error de sintaxis ESN" (string 37091)
  static const QString kIMEILongitud;          // "Formato IMEI no válido (15 dígitos)"
  static const QString kIMEIDigitos;           // "Formato IMEI  (Serial GSM) no válido (15 dígitos)"
  static const QString kIMEIVerificacion;      // "Este número no es un IMEI (Serial GSM): ..."
  static const QString kTarjetaInvalida;       // "Código Tarjeta Inválido"
  static const QString kSIMDigitelInvalido;    // "Código SIM Digitel Inválido"
  static const QString kSIMMovilnetInvalido;   // "Código SIM Movilnet Inválido"
  static const QString kSIMMovilnetValidacion; // "Este numero no pasó el proceso de validación ..."
  static const QString kSIMMovistarInvalido;   // "Código SIM Movistar Inválido"

 private:
  bool procesarESN(QString& e) const;
  bool procesarIMEI(QString& e) const;

  qint32 tipo_ = kNinguna;
};
