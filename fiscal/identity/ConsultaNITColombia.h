#pragma once
#include <QObject>
#include <QString>

#include <memory>

class clsZelInternet;

// The look-up of a NIT on the DIAN's taxpayer-status page, as a browser
// would do it without running the page: ask for the page, fill its form
// (its hidden fields, the page state among them, as they came) with the
// number, press the search button, and read the name, the NIT and its check
// digit from the answer by the elements' ids. Each look-up has its own
// cookies. The steps are reported as the window shows them.
class ConsultaNITColombia : public QObject {
  Q_OBJECT

 public:
  // Steps of a look-up (the window's states).
  enum Paso {
    kConectando = 0,       // asking for the page
    kErrorConexion = 1,    // the page could not be had or filled: Retry
    kConsultando = 2,      // the form was sent
    kProcesando = 3,       // the answer came
    kRespuestaOK = 4,      // the answer was read
    kErrorRespuesta = 5,   // the answer lacked the NIT or check digit
  };

  static const QString kValorRegistro;       // "SitioDIAN"
  static const QString kServidorPorDefecto;  // the DIAN's public host
  static const QString kRuta;                // the consultation page
  static const QString kPrefijoIds;          // the form's ids begin with it

  explicit ConsultaNITColombia(QObject* parent = nullptr);
  ~ConsultaNITColombia() override;

  // Runs a whole look-up of the number (digits, without check digit) and
  // returns the step it ended in: kRespuestaOK, kErrorRespuesta or
  // kErrorConexion. Blocks, letting events run (the window's Cancel).
  Paso Consultar(const QString& numero);
  // Stops the exchange under way; the look-up ends in kErrorConexion.
  void Cancelar();

  QString RazonSocial() const { return razonSocial_; }
  QString Nit() const { return nit_; }
  QString DigitoVerificador() const { return digito_; }

 signals:
  void PasoCambiado(int paso);

 private:
  Paso Ir(Paso p);

  QString razonSocial_;
  QString nit_;
  QString digito_;
  bool cancelada_ = false;
  clsZelInternet* http_ = nullptr;  // the exchange under way, if any
};
